/*
 * Blocks the signals and collects them by polling, so an arrival is noticed only when
 * Interrupted() runs.
 */
#include "common/cli/interrupt_watch.h"

#include <pthread.h>

#include <ctime>

namespace cli {

InterruptWatch::InterruptWatch(std::initializer_list<int> signals) {
    sigemptyset(&signals_);
    for (const int s : signals)
        sigaddset(&signals_, s);
    pthread_sigmask(SIG_BLOCK, &signals_, &previous_);
}

InterruptWatch::~InterruptWatch() {
    (void)Interrupted();
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

bool InterruptWatch::Interrupted() {
    const timespec none{0, 0};
    // The zero timeout returns at once when nothing is pending; the flag stays set afterwards.
    while (sigtimedwait(&signals_, nullptr, &none) > 0)
        interrupted_ = true;
    return interrupted_;
}

}  // namespace cli
