/*
 * Moves finished row text from the slots through pending_ to the file or standard output.
 * TakeReady stops at the first unfinished slot, so one slow row holds back those after it. The
 * first failure stays in status_ and stops further taking and writing.
 */
#include "common/cli/row_file.h"

#include <cstdio>

namespace cli {

RowFile::RowFile(core::AtomicFileWriter* file, std::string header, std::vector<std::string>& lines)
    : file_(file), lines_(lines), ready_(lines.size()), pending_(std::move(header)) {}

bool RowFile::WriteReady() {
    TakeReady();
    return static_cast<bool>(status_);
}

bool RowFile::StartOver() {
    TakeReady();
    if (!status_ || next_ < lines_.size())
        return false;
    // Workers may refill slots only after this returns, or a fresh flag could be wiped and its row
    // never taken.
    for (std::atomic<bool>& r : ready_)
        r.store(false, std::memory_order_relaxed);
    next_ = 0;
    return true;
}

core::IoStatus RowFile::WriteRest() {
    TakeReady();
    // No sync here: Commit, or the file set taking the file over, does its own.
    Flush(false);
    return status_;
}

core::IoStatus RowFile::Finish() {
    if (WriteRest())
        status_ =
            file_ != nullptr ? file_->Commit() : StandardOutputStatus(std::fflush(stdout) == 0);
    return status_;
}

core::IoStatus RowFile::StandardOutputStatus(bool written) {
    return written ? core::IoStatus::Success() : core::IoStatus::Failure("standard output");
}

// Written a batch at a time as they are taken, so that the pending text stays small
// however many rows are ready at once.
void RowFile::TakeReady() {
    // Acquire pairs with the release in RowDone, making the worker's text visible here.
    while (status_ && next_ < lines_.size() && ready_[next_].load(std::memory_order_acquire)) {
        pending_ += lines_[next_];
        // Swapping frees the buffer; clear() would keep its capacity.
        std::string().swap(lines_[next_]);
        ++next_;
        // With 196608 bytes unsynced, a 65536-byte batch reaches 262144 and syncs.
        if (pending_.size() >= kWriteBatch)
            Flush(unsynced_ + pending_.size() >= kSyncBatch);
    }
}

void RowFile::Flush(bool sync) {
    if (!status_ || pending_.empty())
        return;
    if (file_ == nullptr) {
        status_ = StandardOutputStatus(std::fwrite(pending_.data(), 1, pending_.size(), stdout) ==
                                       pending_.size());
        pending_.clear();
        return;
    }
    status_ = file_->Write(pending_);
    unsynced_ += pending_.size();
    pending_.clear();
    if (status_ && sync) {
        status_ = file_->Sync();
        unsynced_ = 0;
        ++syncs_;
    }
}

}  // namespace cli
