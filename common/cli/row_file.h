// Rows of a long run on their way to an output: worker threads complete rows in any
// order, each in its own slot; the writing thread writes the rows that are done in
// order while the run goes on (a row's memory is released once it is written, so the
// run holds only the rows not yet written). To a file, the rows are flushed to the disk
// now and then, so that little is left to write and flush once the last row is done, and
// the file is put in place only by Finish (it is written through an AtomicFileWriter), so
// an interrupted or failed run leaves nothing. To standard output, the rows go out as
// they come, as from any filter.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "common/core/file_io.h"

namespace cli {

// How often a run writes the rows done so far: often enough that the rows written are
// still in the cache and few are held.
inline constexpr std::chrono::milliseconds kRowWriteInterval{5};

// What a run says when it is interrupted after some of its rows went to standard output.
inline constexpr const char* kIncompleteOutputMessage =
    "interrupted; the results written to standard output are incomplete";

class RowFile {
  public:
    // `lines` are the slots (one per row); a slot is emptied once written. Without a
    // `file` (nullptr) the rows go to standard output.
    RowFile(core::AtomicFileWriter* file, std::string header, std::vector<std::string>& lines);
    RowFile(const RowFile&) = delete;
    RowFile& operator=(const RowFile&) = delete;

    // On a worker thread, once the row's line is complete.
    void RowDone(std::size_t i) { ready_[i].store(true, std::memory_order_release); }

    // On the writing thread: writes the rows that are done and come next in order. False
    // when the file could not be written.
    [[nodiscard]] bool WriteReady();

    // For a run longer than its slots: once every slot's row is written (WriteReady
    // took them all), the slots take the next rows, slot i again row i of the next
    // batch. False when a row is still missing or the file could not be written.
    [[nodiscard]] bool StartOver();

    // Writes the rest (every row must be done), leaving the file to be put in place with
    // others (core::FileSetWriter).
    [[nodiscard]] core::IoStatus WriteRest();
    // Writes the rest and puts the file in place (flushes standard output).
    [[nodiscard]] core::IoStatus Finish();

    [[nodiscard]] const core::IoStatus& Status() const { return status_; }
    // How often the rows were flushed to the disk so far: once every kSyncBatch bytes.
    [[nodiscard]] std::size_t Syncs() const { return syncs_; }

    static constexpr std::size_t kWriteBatch = 64 * 1024;  // written when this much is ready
    static constexpr std::size_t kSyncBatch = 256 * 1024;  // flushed to the disk as often

  private:
    static core::IoStatus StandardOutputStatus(bool written);
    void TakeReady();
    void Flush(bool sync);

    core::AtomicFileWriter* file_;
    std::vector<std::string>& lines_;
    std::vector<std::atomic<bool>> ready_;
    std::string pending_;
    std::size_t next_ = 0;
    std::size_t unsynced_ = 0;
    std::size_t syncs_ = 0;
    core::IoStatus status_ = core::IoStatus::Success();
};

}  // namespace cli
