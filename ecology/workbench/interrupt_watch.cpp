#include "ecology/workbench/interrupt_watch.h"

#include <pthread.h>

#include <cerrno>
#include <ctime>

namespace biobench {

InterruptWatch::InterruptWatch(std::stop_source target) {
    sigemptyset(&signals_);
    sigaddset(&signals_, SIGINT);
    sigaddset(&signals_, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals_, &previous_);
    watcher_ = std::jthread([this, target](std::stop_token own) mutable {
        const timespec tick{0, 20'000'000};
        while (!own.stop_requested()) {
            if (sigtimedwait(&signals_, nullptr, &tick) > 0) {
                interrupted_.store(true);
                target.request_stop();
                return;
            }
        }
    });
}

InterruptWatch::~InterruptWatch() {
    watcher_.request_stop();
    if (watcher_.joinable())
        watcher_.join();
    // A signal still pending is consumed here rather than delivered after the unblock:
    // the run reports the interruption itself.
    const timespec none{0, 0};
    while (sigtimedwait(&signals_, nullptr, &none) > 0)
        interrupted_.store(true);
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace biobench
