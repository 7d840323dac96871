/*
 * Draws a progress line that overwrites itself. The clock starts at construction, so the meter
 * should be created when the work begins; Update may then be called often, and Finish closes the
 * line.
 */
#include "ecology/workbench/progress_meter.h"

#include <unistd.h>

#include <cstdio>

namespace biobench {

ProgressMeter::ProgressMeter()
    : enabled_(::isatty(STDERR_FILENO) == 1), start_(std::chrono::steady_clock::now()) {}

void ProgressMeter::Update(std::size_t done, std::size_t total) {
    if (!enabled_)
        return;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    if (seconds < 1.0)
        return;
    const double rate = static_cast<double>(done) / seconds;
    // With 250 of 1000 pairs done after 5 s the rate is 50 pairs/s, leaving 750 / 50 = 15 s.
    // Before the first pair the rate is 0, and the test avoids dividing by it.
    const double left = rate > 0 ? static_cast<double>(total - done) / rate : 0.0;
    // The carriage return goes back to the line's start, and the trailing spaces cover leftovers
    // of a slightly longer earlier text.
    std::fprintf(stderr, "\r%zu/%zu pairs, %.0f pairs/s, %.0f s left   ", done, total, rate, left);
    std::fflush(stderr);
    drawn_ = true;
}

void ProgressMeter::Finish() {
    if (drawn_)
        std::fputc('\n', stderr);
    // Cleared so that a second Finish adds no further line break.
    drawn_ = false;
}

}  // namespace biobench
