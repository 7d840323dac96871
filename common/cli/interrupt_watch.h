// Ctrl-C (SIGINT, and any other signal asked for) during a headless run, without a
// signal handler: the signals are blocked in the thread that constructs the watch, and
// so in every thread it starts afterwards, and Interrupted() takes one that is pending.
// The run polls it between work items and stops cleanly, so nothing is left
// half-written. Construct the watch before starting any other thread, and poll it on
// the thread that constructed it.
#pragma once

#include <chrono>
#include <csignal>
#include <cstddef>
#include <functional>
#include <initializer_list>

namespace cli {

class InterruptWatch {
  public:
    explicit InterruptWatch(std::initializer_list<int> signals = {SIGINT});
    // Puts the previous signal mask back; a signal still pending is taken first rather
    // than delivered after the unblock: the run reports the interruption itself.
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

    // True once one of the signals has arrived.
    [[nodiscard]] bool Interrupted();

  private:
    sigset_t signals_{};
    sigset_t previous_{};
    bool interrupted_ = false;
};

// Runs `work` over [0, count) on `jobs` workers (0: the default, core::RunSweep) and
// stops after the items in hand once `watch` (constructed before, on this thread)
// reports an interrupt, or once `tick` (called on this thread about every
// `tickInterval`, for writing the rows done so far) returns false. True when every item
// ran and no interrupt came.
bool RunUntilInterrupted(std::size_t count, const std::function<void(std::size_t index)>& work,
                         unsigned jobs, InterruptWatch& watch, std::size_t chunk = 8,
                         const std::function<bool()>& tick = {},
                         std::chrono::milliseconds tickInterval = std::chrono::milliseconds(200));

}  // namespace cli
