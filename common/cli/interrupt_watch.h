// Ctrl-C (SIGINT, and any other signal asked for) during a headless run, without a
// signal handler: the signals are blocked in the thread that constructs the watch, and
// so in every thread it starts afterwards, and Interrupted() takes one that is pending.
// The run polls it between work items and stops cleanly, so nothing is left
// half-written. Construct the watch before starting any other thread, and poll it on
// the thread that constructed it.
#pragma once

#include <csignal>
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

}  // namespace cli
