/*
 * Prints a progress line from the average rate since the start; Update redraws it and Finish ends
 * it, both doing nothing visible until a line is due.
 */
#include "common/cli/progress_meter.h"

#include <unistd.h>

namespace cli {

ProgressMeter::ProgressMeter(std::string_view between)
    : ProgressMeter(between, stderr, ::isatty(STDERR_FILENO) == 1,
                    std::chrono::steady_clock::now()) {}

ProgressMeter::ProgressMeter(std::string_view between, std::FILE* stream, bool terminal,
                             std::chrono::steady_clock::time_point start)
    : between_(between), stream_(stream), terminal_(terminal), start_(start) {}

void ProgressMeter::SetUnits(std::string_view items, std::string_view rateUnit,
                             double ratePerItem) {
    items_ = items;
    rateUnit_ = rateUnit;
    ratePerItem_ = ratePerItem;
}

void ProgressMeter::Update(std::size_t done, std::size_t total) {
    if (!terminal_)
        return;
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    if (elapsed <= 1.0)
        return;
    // With 12 of 40 done after 3 s the rate is 4 per second, leaving 28 / 4 = 7 s. done must not
    // exceed total, as the difference is unsigned.
    const double rate = static_cast<double>(done) / elapsed;
    const double left = rate > 0.0 ? static_cast<double>(total - done) / rate : 0.0;
    // The trailing blanks cover leftovers when the new line is slightly shorter.
    std::fprintf(stream_, "\r%zu%s%zu %s, %.0f %s/s, %.0f s left   ", done, between_.c_str(), total,
                 items_.c_str(), rate * ratePerItem_, rateUnit_.c_str(), left);
    std::fflush(stream_);
    shown_ = true;
}

void ProgressMeter::Finish() {
    if (shown_)
        std::fputc('\n', stream_);
    // Cleared so that a second Finish adds no line break.
    shown_ = false;
}

}  // namespace cli
