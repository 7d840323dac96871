// Runs a numbered batch of independent work items on a pool of worker threads.
//
// Every index in [0, count) is handed to `work` exactly once (unless the run is stopped);
// items are taken in small chunks from a shared counter, so the split over the threads
// varies from run to run, but a caller that writes each item's result into its own slot
// gets the same output whatever the number of jobs. The calling thread only waits and,
// when asked, calls `tick` now and then (progress display, checking for an interrupt).
// Plain C++ threads: the engine's sweeps and the headless commands both run on it.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <stop_token>

namespace core {

struct SweepRunOptions {
    unsigned jobs = 1;     // worker threads; 0 is taken as 1
    std::stop_token stop;  // a stop request ends the run after the items in hand
    // Called on the calling thread about every `tickInterval` with the items done so far.
    std::function<void(std::size_t done)> tick;
    std::chrono::milliseconds tickInterval{200};
    std::size_t chunk = 8;  // items per grab (0 is taken as 1)
};

// Returns the number of items done: `count` unless the run was stopped.
std::size_t RunSweep(std::size_t count, const std::function<void(std::size_t index)>& work,
                     const SweepRunOptions& options);

// The same, telling `work` which worker (0 to jobs - 1) runs the item, for callers that
// keep something per worker (a running tally) rather than per item.
std::size_t RunSweepOnWorkers(std::size_t count,
                              const std::function<void(std::size_t index, unsigned worker)>& work,
                              const SweepRunOptions& options);

// The default number of jobs: the number of cores (at least 1).
unsigned DefaultJobs();

}  // namespace core
