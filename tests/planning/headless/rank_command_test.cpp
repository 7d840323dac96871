// kavratrv --rank, run as a child process on user-selections files written here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "rank_files.h"
#include "run_program.h"

namespace workbench_test {
namespace {

namespace fs = std::filesystem;

// The golden files are regenerated only on purpose, after a deliberate change of the
// scoring, by running this test with KAVRA_UPDATE_GOLDEN=1 and checking the rows by
// hand (class 5 everywhere scores 1 up to rounding, class 1 everywhere 1/16).
TEST(HeadlessRank, RankingsMatchTheGoldenFiles) {
    const ScratchFolder scratch("rank");
    const fs::path& dir = scratch.Path();
    const std::vector<std::string> two{"BASE", "EX1/CC0"};
    auto fiveAndOne = [](int k, int) { return k == 0 ? 5 : 1; };
    ASSERT_TRUE(WriteRankFile(dir / "TWO.TRV", two, fiveAndOne));
    // Stored global weights that no longer fit the local ones are not used.
    ASSERT_TRUE(WriteRankFile(dir / "STALE.TRV", two, fiveAndOne, true, [](mca::McaModel& m) {
        for (int i = 0; i < m.Nodes.Count(); ++i)
            m.Nodes.At(i)->GlobalWeight = 9.0;
    }));
    // Three alternatives, two of them level; the classes vary by criterion.
    ASSERT_TRUE(WriteRankFile(
        dir / "TIES.TRV", {"BASE", "EX1/CC0", "EX2/CC0"},
        [](int k, int criterion) { return k == 1 ? 1 + criterion % 5 : 1 + (criterion + 2) % 5; }));
    ASSERT_TRUE(WriteRankFile(dir / "UNPLACED.TRV", two, fiveAndOne, false));

    struct Row {
        std::vector<std::string> args;
        const char* golden;
    } rows[] = {
        {{"--rank", "TWO.TRV"}, "rank_two.csv"},
        {{"--rank", "STALE.TRV"}, "rank_two.csv"},
        {{"--rank", "TWO.TRV", "--class-weights", "1,1,1,1,1"}, "rank_two_equal_weights.csv"},
        {{"--rank", "TWO.TRV", "--class-weights=2,2,2,2,2"}, "rank_two_equal_weights.csv"},
        {{"--rank", "TIES.TRV"}, "rank_ties.csv"},
        {{"--rank", "UNPLACED.TRV"}, "rank_unplaced.csv"},
        {{"--rank"}, "rank_no_alternatives.csv"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.args.back());
        const ProgramRun run = RunProgram(row.args, dir);
        if (std::getenv("KAVRA_UPDATE_GOLDEN"))
            std::ofstream(GoldenPath(row.golden), std::ios::binary) << run.out;
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, Golden(row.golden));
    }

    // To a file, and the input is left as it was.
    const std::string before = ReadText(dir / "TIES.TRV");
    const ProgramRun toFile = RunProgram({"--rank", "TIES.TRV", "--out", "R.csv"}, dir);
    EXPECT_EQ(toFile.status, 0) << toFile.err;
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(ReadText(dir / "R.csv"), Golden("rank_ties.csv"));
    EXPECT_EQ(ReadText(dir / "TIES.TRV"), before);
}

TEST(HeadlessRank, RefusedWeightsAndDamagedFilesEndWithStatus2) {
    const ScratchFolder scratch("rank-refused");
    const fs::path& dir = scratch.Path();
    ASSERT_TRUE(WriteRankFile(dir / "TWO.TRV", {"BASE", "EX1/CC0"}, [](int, int) { return 3; }));
    const std::string good = ReadText(dir / "TWO.TRV");
    std::ofstream(dir / "HALF.TRV", std::ios::binary) << good.substr(0, good.size() / 2);

    const std::vector<std::vector<std::string>> calls = {
        {"--rank", "TWO.TRV", "--class-weights", "0,0,0,0,0"},
        {"--rank", "TWO.TRV", "--class-weights", "1,1,-1,1,1"},
        {"--rank", "TWO.TRV", "--class-weights", "1,1,1,1"},
        {"--rank", "TWO.TRV", "--class-weights", "1,1,1,1,1,1"},
        {"--rank", "TWO.TRV", "--class-weights", "1,x,1,1,1"},
        {"--rank", "TWO.TRV", "--class-weights", "inf,1,1,1,1"},
        {"--rank", "TWO.TRV", "--class-weights"},
        {"--rank", "TWO.TRV", "--bogus"},
        {"--rank", "TWO.TRV", "TWO.TRV"},
        {"--rank", "HALF.TRV"},
        {"--rank", "MISSING.TRV"},
    };
    EXPECT_EQ(test_support::RunsNotRefused(ProgramPath(), calls, dir), "");

    // Weights refused for what is wrong with them, also the sum of five finite ones.
    const struct {
        const char* weights;
        const char* why;
    } refused[] = {
        {"1e308,1e308,1,1,1", "their sum is too large to be a number"},
        {"1.7e308,1,1,1,1e308", "their sum is too large to be a number"},
        {"0,0,0,0,0", "they may not all be 0"},
        {"1,1,-1,1,1", "none may be negative or other than a number"},
        {"nan,1,1,1,1", "none may be negative or other than a number"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.weights);
        const ProgramRun run = RunProgram({"--rank", "TWO.TRV", "--class-weights", r.weights}, dir);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, std::string("kavratrv: --class-weights \"") + r.weights +
                               "\" cannot be used: " + r.why + "\n");
    }
    const ProgramRun large =
        RunProgram({"--rank", "TWO.TRV", "--class-weights", "1e307,1e307,1e307,1e307,1e307"}, dir);
    EXPECT_EQ(large.status, 0) << large.err;
}

}  // namespace
}  // namespace workbench_test
