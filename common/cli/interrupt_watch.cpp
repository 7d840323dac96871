/*
 * Blocks the watched signals, collects them by polling, and uses that to end a sweep early.
 * RunUntilInterrupted gives the sweep a tick that asks the watch first and then the caller's own
 * tick. Either one can request the stop.
 */
#include "common/cli/interrupt_watch.h"

#include <pthread.h>

#include <ctime>
#include <stop_token>

#include "common/core/sweep_runner.h"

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
    // The zero timeout makes the call return at once when nothing is pending. The loop drains
    // every pending signal, and interrupted_ is never reset.
    while (sigtimedwait(&signals_, nullptr, &none) > 0)
        interrupted_ = true;
    return interrupted_;
}

bool RunUntilInterrupted(std::size_t count, const std::function<void(std::size_t index)>& work,
                         unsigned jobs, InterruptWatch& watch, std::size_t chunk,
                         const std::function<bool()>& tick,
                         std::chrono::milliseconds tickInterval) {
    std::stop_source stop;
    core::SweepRunOptions run;
    run.jobs = jobs == 0 ? core::DefaultJobs() : jobs;
    run.stop = stop.get_token();
    run.chunk = chunk;
    run.tickInterval = tickInterval;
    run.tick = [&](std::size_t) {
        if (watch.Interrupted() || (tick && !tick()))
            stop.request_stop();
    };
    const std::size_t done = core::RunSweep(count, work, run);
    // Asks the watch once more, as a signal may arrive after the last tick.
    return done == count && !watch.Interrupted();
}

}  // namespace cli
