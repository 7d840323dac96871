/*
 * Checks how RunSweep hands out the indexes below a count to its workers, and how it ends early on
 * a stop request. The callbacks record what was run, and the tests compare those records with the
 * number RunSweep returns. As callbacks may run on several threads at once, they share only
 * atomics, a stop source and a map guarded by a mutex.
 */
#include "common/core/sweep_runner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace core {
namespace {

TEST(SweepRunner, EveryIndexOnceWhateverTheJobs) {
    // A chunk of 0 and, below, 0 jobs are accepted values and must still cover everything. 64 jobs
    // for 9 items also tries more workers than there is work.
    for (const std::size_t chunk :
         {std::size_t{0}, std::size_t{1}, std::size_t{8}, std::size_t{16}}) {
        for (const unsigned jobs : {0u, 1u, 2u, 4u, 7u, 64u}) {
            for (const std::size_t count :
                 {std::size_t{0}, std::size_t{1}, std::size_t{9}, std::size_t{1000}}) {
                SCOPED_TRACE(testing::Message()
                             << jobs << " jobs, " << count << " items, chunks of " << chunk);
                // With one counter for each index, a skipped item shows as 0 and a repeated one as
                // 2, which the total alone could hide.
                std::vector<std::atomic<int>> seen(count);
                SweepRunOptions options;
                options.jobs = jobs;
                options.chunk = chunk;
                const std::size_t done = RunSweep(
                    count, [&](std::size_t i) { seen[i].fetch_add(1); }, options);
                EXPECT_EQ(done, count);
                for (std::size_t i = 0; i < count; ++i)
                    ASSERT_EQ(seen[i].load(), 1) << i;
            }
        }
    }
}

TEST(SweepRunner, StopsWhenAskedAndTicksMeanwhile) {
    std::stop_source source;
    std::atomic<int> ticks{0};
    std::atomic<std::size_t> started{0};
    SweepRunOptions options;
    options.jobs = 3;
    options.stop = source.get_token();
    options.tickInterval = std::chrono::milliseconds(5);
    options.tick = [&](std::size_t) {
        // The first tick stands for Ctrl-C.
        if (ticks.fetch_add(1) == 0)
            source.request_stop();
    };
    // At 200 microseconds each, these items need over 6 seconds on 3 workers, so a first tick due
    // after about 5 milliseconds comes long before the end.
    const std::size_t count = 100000;
    const std::size_t done = RunSweep(
        count,
        [&](std::size_t) {
            started.fetch_add(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        },
        options);
    EXPECT_GE(ticks.load(), 1);
    EXPECT_LT(done, count);
    // An item that was begun is also finished and counted, even when the stop arrives while it
    // runs.
    EXPECT_EQ(done, started.load());
}

// A stop reaches the workers between items, not between chunks: after the request each
// worker finishes at most the item it has in hand (one started just before it noticed).
TEST(SweepRunner, EachWorkerStopsWithinOneItem) {
    for (const unsigned jobs : {1u, 4u}) {
        SCOPED_TRACE(testing::Message() << jobs << " jobs");
        std::stop_source source;
        std::mutex mutex;
        std::map<std::thread::id, int> startedAfterStop;
        std::atomic<std::size_t> started{0};
        SweepRunOptions options;
        options.jobs = jobs;
        options.chunk = 64;
        options.stop = source.get_token();
        const std::size_t count = 64 * 64;
        const std::size_t done = RunSweep(
            count,
            [&](std::size_t i) {
                started.fetch_add(1);
                // Tested before item 0 makes its request, so that item is not counted as begun
                // after the stop.
                if (source.stop_requested()) {
                    const std::lock_guard lock(mutex);
                    ++startedAfterStop[std::this_thread::get_id()];
                }
                if (i == 0)  // the first item of a chunk: the rest of it is left undone
                    source.request_stop();
            },
            options);
        EXPECT_EQ(done, started.load());
        if (jobs == 1) {
            // A single worker begins with item 0, which asks for the stop, so items 1 to 63 of the
            // same chunk must not run.
            EXPECT_EQ(done, 1u);
        }
        for (const auto& [worker, items] : startedAfterStop)
            EXPECT_LE(items, 1) << "items begun by one worker after the stop";
    }
}

}  // namespace
}  // namespace core
