#include "common/cli/interrupt_watch.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <csignal>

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

}  // namespace
}  // namespace cli
