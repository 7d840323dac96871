/*
 * Keeps one progress line up to date on standard error and turns Ctrl-C into a flag for the run to
 * poll. Update averages over the time since construction, and Finish ends the line that Update
 * left open. InterruptGuard holds its handler in place for its own lifetime.
 */
#include "planning/workbench/sweep_progress.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

namespace workbench {
namespace {

// Set by the signal handler; lock-free, so it may be touched there.
std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free);

// One slot for the displaced action, so one guard may live at a time.
struct sigaction previousAction;

extern "C" void OnInterrupt(int) {
    interrupted.store(true);
}

}  // namespace

SweepProgress::SweepProgress()
    : terminal_(isatty(STDERR_FILENO) == 1), start_(std::chrono::steady_clock::now()) {}

void SweepProgress::Update(std::size_t done, std::size_t total) {
    if (!terminal_)
        return;
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    if (elapsed <= 1.0)
        return;
    // 300 of 900 pairs after 10 s give 30 pairs/s and 20 s left; a rate of zero skips the
    // division.
    const double rate = done / elapsed;
    const double left = rate > 0.0 ? (total - done) / rate : 0.0;
    // The trailing blanks cover the remains of a longer earlier line.
    std::fprintf(stderr, "\r%zu of %zu pairs, %.0f pairs/s, %.0f s left   ", done, total, rate,
                 left);
    std::fflush(stderr);
    shown_ = true;
}

void SweepProgress::Finish() {
    if (shown_)
        std::fputc('\n', stderr);
    shown_ = false;
}

InterruptGuard::InterruptGuard() {
    // Cleared before the handler goes in, so an interrupt of an earlier run does not stop this
    // one.
    interrupted.store(false);
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    // Writes in progress go on after the flag is set.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &previousAction);
}

InterruptGuard::~InterruptGuard() {
    sigaction(SIGINT, &previousAction, nullptr);
}

bool InterruptGuard::Interrupted() {
    return interrupted.load();
}

}  // namespace workbench
