// cli::RowFile and cli::WriteRowsInOrder: rows made in any order go out in order, a file
// is put in place only when whole and flushed to the disk as it grows, and an
// interrupted run is never taken for a complete one.
#include "common/cli/row_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "common/cli/interrupt_watch.h"
#include "common/cli/ordered_rows.h"
#include "tests/support/scratch_folder.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

using test_support::ReadText;

std::string Row(std::size_t i) {
    return "row " + std::to_string(i) + "\n";
}

std::size_t Entries(const fs::path& dir) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

class RowFileTest : public ::testing::Test {
  protected:
    void TearDown() override { core::SetWriteHookForTesting({}); }
    const test_support::ScratchFolder scratch{"row-file"};
    const fs::path target = scratch.Path() / "rows.csv";
};

// Rows done in a shuffled order are written in index order as soon as they come next,
// their slots emptied; nothing is in place before Finish.
TEST_F(RowFileTest, RowsGoOutInOrderWhateverOrderTheyAreDone) {
    core::AtomicFileWriter file;
    ASSERT_TRUE(file.Open(target));
    std::vector<std::string> lines(200);
    RowFile rows(&file, "header\n", lines);
    std::vector<std::size_t> order(lines.size());
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), std::mt19937(5));
    std::vector<bool> done(lines.size(), false);
    std::size_t prefix = 0;  // rows 0 .. prefix - 1 are all done
    for (const std::size_t i : order) {
        lines[i] = Row(i);
        done[i] = true;
        rows.RowDone(i);
        ASSERT_TRUE(rows.WriteReady());
        while (prefix < done.size() && done[prefix])
            ++prefix;
        // The rows of the prefix are written and their slots released; a row done
        // after a missing one waits in its slot.
        for (std::size_t k = 0; k < lines.size(); ++k)
            ASSERT_EQ(lines[k].empty(), k < prefix || !done[k]) << k;
    }
    EXPECT_FALSE(fs::exists(target));
    ASSERT_TRUE(rows.Finish());
    std::string expected = "header\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        expected += Row(i);
        EXPECT_TRUE(lines[i].empty()) << i;
    }
    EXPECT_EQ(ReadText(target), expected);
    EXPECT_EQ(Entries(scratch.Path()), 1u);
}

// A long file is flushed to the disk once every kSyncBatch bytes, not at every write.
TEST_F(RowFileTest, FlushedToTheDiskEveryQuarterMebibyte) {
    core::AtomicFileWriter file;
    ASSERT_TRUE(file.Open(target));
    const std::size_t rowBytes = 1024;
    const std::size_t total = 4 * RowFile::kSyncBatch;
    std::vector<std::string> lines(total / rowBytes);
    RowFile rows(&file, "", lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i] = std::string(rowBytes - 1, 'x') + "\n";
        rows.RowDone(i);
        ASSERT_TRUE(rows.WriteReady());
    }
    ASSERT_TRUE(rows.Finish());
    EXPECT_EQ(rows.Syncs(), total / RowFile::kSyncBatch);
    EXPECT_EQ(fs::file_size(target), total);
}

// Slots taken again for the next rows once all were written: the rows of both batches,
// in order, in one file.
TEST_F(RowFileTest, SlotsStartOverForTheNextRows) {
    core::AtomicFileWriter file;
    ASSERT_TRUE(file.Open(target));
    std::vector<std::string> lines(3);
    RowFile rows(&file, "h\n", lines);
    lines[0] = Row(0);
    rows.RowDone(0);
    EXPECT_FALSE(rows.StartOver()) << "rows 1 and 2 are not done";
    for (std::size_t i : {2u, 1u}) {
        lines[i] = Row(i);
        rows.RowDone(i);
    }
    ASSERT_TRUE(rows.StartOver());
    for (std::size_t i : {1u, 0u}) {
        lines[i] = Row(3 + i);
        rows.RowDone(i);
    }
    ASSERT_TRUE(rows.Finish());
    EXPECT_EQ(ReadText(target), "h\n" + Row(0) + Row(1) + Row(2) + Row(3) + Row(4));
}

// A write that fails stops the rows: the failure stays, and the file is never put in
// place, nor a temporary file left.
TEST_F(RowFileTest, FailedWriteLeavesNothing) {
    {
        core::AtomicFileWriter file;
        ASSERT_TRUE(file.Open(target));
        std::vector<std::string> lines(400);
        RowFile rows(&file, "", lines);
        core::SetWriteHookForTesting([](std::size_t written) { return written < 100000; });
        bool failed = false;
        for (std::size_t i = 0; i < lines.size() && !failed; ++i) {
            lines[i] = std::string(1000, 'y');
            rows.RowDone(i);
            failed = !rows.WriteReady();
        }
        EXPECT_TRUE(failed);
        EXPECT_FALSE(rows.Status());
        EXPECT_FALSE(rows.Finish());
    }
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(Entries(scratch.Path()), 0u);
}

// Standard output of this process, sent to a file while a function runs.
std::string StandardOutputOf(const std::function<void()>& run) {
    const test_support::ScratchFolder out("stdout");
    const fs::path file = out.Path() / "out.txt";
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    std::FILE* f = std::fopen(file.c_str(), "w");
    ::dup2(::fileno(f), STDOUT_FILENO);
    run();
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    std::fclose(f);
    return ReadText(file);
}

TEST(WriteRowsInOrder, SameBytesWhateverTheJobsAndBlocks) {
    std::string expected = "h\n";
    for (std::size_t i = 0; i < 3000; ++i)
        expected += Row(i);
    for (const unsigned jobs : {1u, 3u, 8u}) {
        for (const std::size_t block : {1u, 8u, 1000u}) {
            SCOPED_TRACE(testing::Message() << jobs << " jobs, blocks of " << block);
            InterruptWatch watch;
            OrderedRowsOutcome outcome;
            const std::string out = StandardOutputOf([&] {
                outcome = WriteRowsInOrder(
                    3000, "h\n", [](std::size_t i, std::string& line) { line += Row(i); }, jobs,
                    watch, block);
            });
            EXPECT_TRUE(outcome.complete);
            EXPECT_TRUE(outcome.output);
            EXPECT_EQ(out, expected);
        }
    }
}

// An interrupt during the rows: the run says it is incomplete, and what went out is the
// header and the rows in order up to some point, no row out of turn.
TEST(WriteRowsInOrder, InterruptedRunIsIncompleteAndInOrder) {
    const auto longRow = [](std::size_t i) { return Row(i) + std::string(1000, '.') + "\n"; };
    InterruptWatch watch;
    OrderedRowsOutcome outcome;
    const std::string out = StandardOutputOf([&] {
        outcome = WriteRowsInOrder(
            100000, "h\n",
            [&](std::size_t i, std::string& line) {
                if (i == 2000)
                    ::kill(::getpid(), SIGINT);
                // Rows after the interrupt take a while, as real ones do, so that a loaded
                // machine's late look at the watch still comes long before the last row.
                if (i > 2000)
                    std::this_thread::sleep_for(std::chrono::microseconds(50));
                line += longRow(i);
            },
            2, watch, 4);
    });
    EXPECT_FALSE(outcome.complete);
    std::string full = "h\n";
    for (std::size_t i = 0; full.size() < out.size(); ++i)
        full += longRow(i);
    EXPECT_EQ(out, full.substr(0, out.size())) << "the rows in order";
    EXPECT_LT(out.size(), longRow(0).size() * 50000) << "most rows were never made";
}

}  // namespace
}  // namespace cli
