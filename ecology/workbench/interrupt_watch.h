// Turns Ctrl-C (SIGINT) and SIGTERM into a stop request while a long run is under way,
// without a signal handler: the signals are blocked in every thread and one watcher
// thread takes them with sigtimedwait. Construct it before starting any other thread.
#pragma once

#include <atomic>
#include <csignal>
#include <stop_token>
#include <thread>

namespace biobench {

class InterruptWatch {
  public:
    explicit InterruptWatch(std::stop_source target);
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

    // True once a signal arrived.
    [[nodiscard]] bool Interrupted() const { return interrupted_.load(); }

  private:
    sigset_t signals_{};
    sigset_t previous_{};
    std::atomic<bool> interrupted_{false};
    std::jthread watcher_;
};

}  // namespace biobench
