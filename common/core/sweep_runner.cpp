/*
 * Runs a counted batch over several threads. RunSweep wraps its callback and goes through
 * RunSweepOnWorkers, whose workers claim blocks of indices from one atomic counter until it passes
 * the count or a stop is requested. The calling thread waits on a condition variable, waking for
 * the tick when there is one, and the threads are joined before the state they share goes out of
 * scope.
 */
#include "common/core/sweep_runner.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace core {

unsigned DefaultJobs() {
    return std::max(1u, std::thread::hardware_concurrency());
}

std::size_t RunSweep(std::size_t count, const std::function<void(std::size_t index)>& work,
                     const SweepRunOptions& options) {
    return RunSweepOnWorkers(
        count, [&work](std::size_t index, unsigned) { work(index); }, options);
}

std::size_t RunSweepOnWorkers(std::size_t count,
                              const std::function<void(std::size_t index, unsigned worker)>& work,
                              const SweepRunOptions& options) {
    // Without items the number of chunks would be 0, an upper bound below the lower one, which
    // std::clamp does not allow.
    if (count == 0)
        return 0;
    // Small enough to balance the load, large enough that the shared counter is not
    // contended.
    const std::size_t chunk = std::max<std::size_t>(1, options.chunk);
    const std::size_t chunks = (count + chunk - 1) / chunk;
    // No more threads than chunks: 20 items in chunks of 8 make 3 chunks, so 16 jobs become 3.
    const unsigned jobs = static_cast<unsigned>(std::clamp<std::size_t>(options.jobs, 1, chunks));

    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::mutex mutex;
    std::condition_variable finished;
    unsigned running = jobs;
    const std::stop_token stop = options.stop;

    auto worker = [&](unsigned self) {
        for (;;) {
            if (stop.stop_requested())
                break;
            const std::size_t first = next.fetch_add(chunk, std::memory_order_relaxed);
            if (first >= count)
                break;
            const std::size_t last = std::min(count, first + chunk);
            std::size_t i = first;
            for (; i < last && !stop.stop_requested(); ++i)
                work(i, self);
            // Counts the items really run: a stop after 3 of a chunk's 8 adds 3.
            done.fetch_add(i - first, std::memory_order_relaxed);
        }
        // The mutex guards `running`, so the last worker cannot notify between the waiter's test
        // and its sleep.
        const std::lock_guard lock(mutex);
        if (--running == 0)
            finished.notify_all();
    };

    {
        std::vector<std::jthread> threads;
        threads.reserve(jobs);
        for (unsigned t = 0; t < jobs; ++t)
            threads.emplace_back(worker, t);
        std::unique_lock lock(mutex);
        while (running > 0) {
            if (options.tick) {
                finished.wait_for(lock, options.tickInterval, [&] { return running == 0; });
                if (running == 0)
                    break;
                // Unlocked during the tick, so that workers can finish meanwhile.
                lock.unlock();
                options.tick(done.load(std::memory_order_relaxed));
                lock.lock();
            } else {
                finished.wait(lock, [&] { return running == 0; });
            }
        }
    }  // the workers are joined here
    return done.load();
}

}  // namespace core
