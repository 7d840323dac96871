/*
 * Checks the progress line by letting a meter write to a temporary file and reading the whole file
 * back. Each test passes in the terminal flag and a start time set in the past, so the one-second
 * threshold and the rates are reached without waiting. Because the real clock still runs on, rates
 * are matched only by their stable parts.
 */
#include "common/cli/progress_meter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace cli {
namespace {

using Clock = std::chrono::steady_clock;

struct Scratch {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{std::tmpfile(), &std::fclose};

    // Flushing first makes the meter's buffered output readable. Reading on to the end leaves the
    // position there, so what the meter writes next is appended and a later call returns the old
    // text plus the new.
    std::string Text() const {
        std::fflush(file.get());
        std::rewind(file.get());
        std::string text;
        for (int c; (c = std::fgetc(file.get())) != EOF;)
            text.push_back(static_cast<char>(c));
        return text;
    }
};

TEST(ProgressMeter, ShownOnATerminalOnceTheRunTakesMoreThanASecond) {
    Scratch s;
    ASSERT_TRUE(s.file);
    ProgressMeter meter(" of ", s.file.get(), true, Clock::now() - std::chrono::seconds(4));
    meter.Update(100, 300);
    const std::string line = s.Text();
    // 100 pairs in about 4 s: about 25 pairs/s, about 8 s left.
    ASSERT_EQ(line.rfind("\r100 of 300 pairs, ", 0), 0u) << line;
    EXPECT_NE(line.find(" pairs/s, "), std::string::npos) << line;
    // The ten characters are " s left" and three blanks, which cover the tail of a longer line
    // when the next one is drawn over it after the carriage return.
    EXPECT_EQ(line.substr(line.size() - 10), " s left   ") << line;
    meter.Finish();
    EXPECT_EQ(s.Text(), line + "\n");
    meter.Finish();  // the line is ended once
    EXPECT_EQ(s.Text(), line + "\n");
}

// Items of one kind, the rate in another: 100 samples of 10 cases in about 4 s.
TEST(ProgressMeter, CountsItemsAndRatesInTheirUnits) {
    Scratch s;
    ASSERT_TRUE(s.file);
    ProgressMeter meter("/", s.file.get(), true, Clock::now() - std::chrono::seconds(4));
    meter.SetUnits("samples", "cases", 10.0);
    meter.Update(100, 300);
    const std::string line = s.Text();
    ASSERT_EQ(line.rfind("\r100/300 samples, 2", 0), 0u) << line;  // about 250 cases/s
    EXPECT_NE(line.find(" cases/s, "), std::string::npos) << line;
}

TEST(ProgressMeter, SilentWhenNotATerminalOrWithinTheFirstSecond) {
    for (const bool terminal : {false, true}) {
        SCOPED_TRACE(terminal);
        Scratch s;
        ASSERT_TRUE(s.file);
        // Each round leaves one reason for silence: without a terminal the run is already nine
        // seconds old, and on a terminal it has only just begun.
        const auto start = terminal ? Clock::now() : Clock::now() - std::chrono::seconds(9);
        ProgressMeter meter("/", s.file.get(), terminal, start);
        meter.Update(0, 10);
        meter.Update(10, 10);
        meter.Finish();
        EXPECT_EQ(s.Text(), "");
    }
}

TEST(ProgressMeter, NothingDoneYetShowsNoTimeLeft) {
    Scratch s;
    ASSERT_TRUE(s.file);
    ProgressMeter meter("/", s.file.get(), true, Clock::now() - std::chrono::seconds(2));
    meter.Update(0, 50);
    // With no item done there is no rate to divide by, so the time left is printed as 0.
    EXPECT_EQ(s.Text(), "\r0/50 pairs, 0 pairs/s, 0 s left   ");
}

}  // namespace
}  // namespace cli
