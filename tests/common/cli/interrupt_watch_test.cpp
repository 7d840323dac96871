#include "common/cli/interrupt_watch.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

namespace cli {
namespace {

bool Blocked(int signal) {
    sigset_t mask;
    pthread_sigmask(SIG_SETMASK, nullptr, &mask);
    return sigismember(&mask, signal) == 1;
}

bool Pending(int signal) {
    sigset_t pending;
    sigpending(&pending);
    return sigismember(&pending, signal) == 1;
}

TEST(InterruptWatch, TakesTheSignalInsteadOfDyingOfIt) {
    ASSERT_FALSE(Blocked(SIGINT));
    {
        InterruptWatch watch;
        EXPECT_TRUE(Blocked(SIGINT));
        EXPECT_FALSE(watch.Interrupted());
        ASSERT_EQ(::kill(::getpid(), SIGINT), 0);
        EXPECT_TRUE(watch.Interrupted());
        EXPECT_TRUE(watch.Interrupted());  // it stays interrupted
        EXPECT_FALSE(Pending(SIGINT));
    }
    EXPECT_FALSE(Blocked(SIGINT));
}

// A signal that arrives after the last poll is taken when the watch ends, not delivered
// (which would end the process) once the mask is put back.
TEST(InterruptWatch, SignalsStillPendingAtTheEndAreTaken) {
    {
        const InterruptWatch watch({SIGINT, SIGTERM});
        EXPECT_TRUE(Blocked(SIGTERM));
        ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
        ASSERT_EQ(::kill(::getpid(), SIGINT), 0);
        EXPECT_TRUE(Pending(SIGTERM));
    }
    EXPECT_FALSE(Blocked(SIGINT));
    EXPECT_FALSE(Blocked(SIGTERM));
    EXPECT_FALSE(Pending(SIGINT));
    EXPECT_FALSE(Pending(SIGTERM));
}

// An interrupt during the run stops it after the items in hand, and one that comes with
// the last items makes the run incomplete: neither is reported as a whole run.
TEST(InterruptWatch, RunStopsAtAnInterruptAndSaysItIsIncomplete) {
    struct Case {
        const char* what;
        std::size_t count;
        std::size_t raiseAt;  // the item that raises the signal
        unsigned jobs;
        bool stopsEarly;  // most items are never run
    };
    const Case cases[] = {
        {"early in a long run", 20000, 10, 2, true},
        {"with the last item", 4, 3, 1, false},
        {"with the last item of many workers", 64, 63, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::atomic<std::size_t> ran{0};
        bool complete = true;
        {
            InterruptWatch watch;
            complete = RunUntilInterrupted(
                c.count,
                [&](std::size_t i) {
                    if (i == c.raiseAt) {
                        ASSERT_EQ(::kill(::getpid(), SIGINT), 0);
                    }
                    // Items that take a while, so that the run outlasts a few looks at the
                    // watch unless it stops.
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
                    ran.fetch_add(1);
                },
                c.jobs, watch, 1, {}, std::chrono::milliseconds(1));
        }
        EXPECT_FALSE(complete);
        if (c.stopsEarly) {
            EXPECT_LT(ran.load(), c.count / 2);
        }
    }
}

// Without an interrupt every item runs once; a tick that fails stops the run.
TEST(InterruptWatch, RunCompletesUnlessItsTickFails) {
    InterruptWatch watch;
    std::vector<std::atomic<int>> seen(5000);
    EXPECT_TRUE(RunUntilInterrupted(
        seen.size(), [&](std::size_t i) { seen[i].fetch_add(1); }, 3, watch, 7));
    for (std::size_t i = 0; i < seen.size(); ++i)
        ASSERT_EQ(seen[i].load(), 1) << i;
    std::atomic<std::size_t> ran{0};
    EXPECT_FALSE(RunUntilInterrupted(
        20000,
        [&](std::size_t) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            ran.fetch_add(1);
        },
        2, watch, 1, [] { return false; }, std::chrono::milliseconds(1)));
    EXPECT_LT(ran.load(), 10000u);
}

}  // namespace
}  // namespace cli
