// Whole-file reads and crash-safe writes.
//
// A save writes a temporary file beside the target and renames it over the target only
// after every byte was written and the file was flushed and closed, so a failed save
// never damages the earlier file. A target that is a symbolic link stays one: the file
// it leads to is replaced, in its own folder. The new file keeps the permission bits of
// the one it replaces (a new one gets 0666 less the umask).
//
// A failed save's message is the reason, written to follow the caller's "... could not
// be saved in NAME: ", and ends with "the earlier file was not changed" only when there
// was an earlier file; it neither names the target nor ends with a full stop.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

struct IoStatus {
    bool ok = true;
    std::string message;       // empty when ok
    bool interrupted = false;  // not put in place because the run was interrupted

    explicit operator bool() const { return ok; }
    static IoStatus Success() { return {}; }
    static IoStatus Failure(std::string why) { return {false, std::move(why)}; }
    static IoStatus Interrupted() { return {false, "the run was interrupted", true}; }
};

// While a gate is set, every file written whole is put in place only if the gate lets
// it (asked just before the rename, on the thread that commits): an interrupted run sets
// one that refuses, so that a Ctrl-C at any moment leaves every earlier file as it was
// rather than replaced by a file of a run that did not finish. The earlier gate comes
// back when the object ends.
class CommitGate {
  public:
    explicit CommitGate(std::function<bool()> mayCommit);
    ~CommitGate();
    CommitGate(const CommitGate&) = delete;
    CommitGate& operator=(const CommitGate&) = delete;

  private:
    std::function<bool()> previous_;
};

// The readers of files that came from anyone. Only a regular file is read: a pipe, a
// device, a socket or a folder of that name is refused at once, and the open never waits
// for a writer.

// Reads a whole file of at most `maxBytes`; a larger file is an error (nothing is
// allocated beyond the limit). On failure returns nullopt and sets `error`.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                       std::size_t maxBytes, std::string& error);

// Reads at most `maxBytes` bytes of `path`. `error` is set when the file cannot be
// opened, is not a regular file, or a read fails part-way (the bytes read before the
// failure are returned).
[[nodiscard]] std::vector<std::uint8_t> ReadFilePrefix(const std::filesystem::path& path,
                                                       std::size_t maxBytes, std::string& error);

[[nodiscard]] IoStatus WriteFileAtomically(const std::filesystem::path& path,
                                           std::span<const std::uint8_t> bytes);
[[nodiscard]] IoStatus WriteFileAtomically(const std::filesystem::path& path,
                                           std::string_view text);

// A file written in pieces and put in place only when complete, as WriteFileAtomically
// does at once: the pieces go to a temporary file beside the target, and Commit flushes
// it and renames it over the target. A writer destroyed without a Commit, or after a
// failure, removes the temporary file, so the target is never damaged. The first
// failure is returned by that call and by every later one.
class AtomicFileWriter {
  public:
    AtomicFileWriter() = default;
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    [[nodiscard]] IoStatus Open(const std::filesystem::path& path);
    [[nodiscard]] IoStatus Write(std::string_view text);
    // Flushes what was written so far to the disk, so that Commit has less left to do
    // (a long write can do this while the rest is still being made).
    [[nodiscard]] IoStatus Sync();
    [[nodiscard]] IoStatus Commit();

  private:
    friend class FileSetWriter;
    // `askGate` false: the caller asked the commit gate already, for a set of files.
    [[nodiscard]] IoStatus Commit(bool askGate);
    IoStatus Fail(const std::string& what, int err);
    // The answer of a writer that takes nothing more: its failure, or one saying that it
    // was never opened or is already committed.
    [[nodiscard]] IoStatus Closed() const;
    void Discard();

    std::filesystem::path target_;  // the file replaced: the path with its links followed
    std::filesystem::path tmp_;
    bool hadEarlier_ = false;
    int fd_ = -1;
    std::size_t written_ = 0;
    IoStatus failure_ = IoStatus::Success();
};

// The files of one output (the pictures and tables of a folder) put in place together:
// each is written whole to a temporary file beside its target as it is added, and Commit
// renames them all, only once every one was written and the commit gate lets them. A set
// destroyed without a Commit, or after a failure, removes its temporary files, so every
// earlier file is left as it was. The first failure is returned by that call and every
// later one.
class FileSetWriter {
  public:
    FileSetWriter() = default;
    FileSetWriter(const FileSetWriter&) = delete;
    FileSetWriter& operator=(const FileSetWriter&) = delete;

    [[nodiscard]] IoStatus Add(const std::filesystem::path& path, std::string_view bytes);
    // A file written in pieces (open, every piece written, not committed) joins the set;
    // it is flushed now and renamed with the others.
    [[nodiscard]] IoStatus Add(std::unique_ptr<AtomicFileWriter> written);
    [[nodiscard]] IoStatus Commit();

  private:
    IoStatus Take(std::unique_ptr<AtomicFileWriter> file);

    std::vector<std::unique_ptr<AtomicFileWriter>> files_;
    IoStatus failure_ = IoStatus::Success();
};

// Fault injection for tests: the hook is asked before each chunk is written, with the
// number of bytes already written; returning false makes that write fail (as a full
// disk would). Pass an empty function to remove it.
void SetWriteHookForTesting(std::function<bool(std::size_t written)> hook);

// Directory of the running program (from /proc/self/exe); empty if unknown.
std::filesystem::path ProgramDirectory();

// A data file looked up in the current directory first, then beside the program, then
// in the install layout's data folder (program_folders.h). Returns the first existing
// path, or nullopt.
std::optional<std::filesystem::path> FindDataFile(const std::string& name);

}  // namespace core
