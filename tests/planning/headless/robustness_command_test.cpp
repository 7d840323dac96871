// kavratrv --rank --robustness, run as a child process on user-selections files written
// here.
#include <gtest/gtest.h>

#include <signal.h>

#include <fstream>

#include <cstdlib>

#include "rank_files.h"
#include "run_program.h"

namespace workbench_test {
namespace {

namespace fs = std::filesystem;

// Four cases with classes varying by criterion (BASE and AUT/CC2 alike, so one pair has
// no tie value) and weights that differ from the equal shares.
bool WriteRobustnessFile(const fs::path& path) {
    const auto classOf = [](int k, int criterion) {
        switch (k) {
            case 0:
            case 1:
                return 1 + criterion % 5;
            case 2:
                return 1 + (criterion * 3 + 1) % 5;
            default:
                return criterion < 10 ? 5 : 2;
        }
    };
    return WriteRankFile(path, {"BASE", "AUT/CC2", "EX1/CC0", "EX2/CC0"}, classOf, true,
                         [](mca::McaModel& m) {
                             const double objectives[] = {0.5, 0.3, 0.2};
                             int o = 0;
                             for (mca::HierarchyNode* n = m.Root->FirstChild; n; n = n->NextSibling)
                                 n->LocalWeight = objectives[o++];
                             // Economy's first criterion counts double.
                             m.Root->FirstChild->FirstChild->LocalWeight *= 2.0;
                             mca::McaModel::NormaliseChildWeights(*m.Root->FirstChild);
                             mca::McaModel::ComputeGlobalWeights(m.Root);
                         });
}

// Regenerated only on purpose with KAVRA_UPDATE_GOLDEN=1, after checking that every
// tie value still equalises its pair (the library's tests check that).
TEST(HeadlessRobustness, TablesMatchTheGoldenFilesAndRepeat) {
    const ScratchFolder scratch("robustness");
    const fs::path& dir = scratch.Path();
    ASSERT_TRUE(WriteRobustnessFile(dir / "FOUR.TRV"));
    const std::string before = ReadText(dir / "FOUR.TRV");
    struct Row {
        std::vector<std::string> args;
        const char* golden;
    } rows[] = {
        {{"--rank", "FOUR.TRV", "--robustness", "--samples", "1000", "--seed", "7"},
         "robustness_1000_seed7.csv"},
        {{"--rank", "FOUR.TRV", "--robustness", "--all", "--class-weights=1,2,3,4,5"},
         "robustness_all.csv"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.golden);
        const ProgramRun run = RunProgram(row.args, dir);
        if (std::getenv("KAVRA_UPDATE_GOLDEN"))
            std::ofstream(GoldenPath(row.golden), std::ios::binary) << run.out;
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, Golden(row.golden));
        EXPECT_EQ(RunProgram(row.args, dir).out, run.out);
    }
    // The defaults: 0 samples, so the tie table alone; options in any order and form.
    const ProgramRun ties = RunProgram({"--rank", "--robustness", "FOUR.TRV"}, dir);
    const std::string golden = Golden("robustness_1000_seed7.csv");
    EXPECT_EQ(ties.out, golden.substr(0, golden.find("\n\n") + 1));
    const ProgramRun reordered = RunProgram(
        {"--rank", "--seed=7", "FOUR.TRV", "--samples=1000", "--robustness", "--out", "R.csv"},
        dir);
    EXPECT_EQ(reordered.status, 0) << reordered.err;
    EXPECT_EQ(ReadText(dir / "R.csv"), golden);
    EXPECT_EQ(ReadText(dir / "FOUR.TRV"), before);
}

TEST(HeadlessRobustness, BadOptionsEndWithOneLineAndStatus2) {
    const ScratchFolder scratch("robustness-refused");
    const fs::path& dir = scratch.Path();
    ASSERT_TRUE(WriteRobustnessFile(dir / "FOUR.TRV"));
    const std::vector<std::vector<std::string>> extra = {
        {"--samples", "-1"},
        {"--samples", "1000001"},
        {"--samples", "10x"},
        {"--samples"},
        {"--samples="},
        {"--spread", "0.95"},
        {"--spread", "-0.1"},
        {"--spread", "nan"},
        {"--spread", "0.2.1"},
        {"--seed", "-1"},
        {"--seed", "seven"},
        {"--seed", "18446744073709551616"},
        {"--class-weights", "0,0,0,0,0"},
        {"--bogus"},
        {"MISSING.TRV"},
    };
    std::vector<std::vector<std::string>> calls;
    for (const auto& options : extra) {
        std::vector<std::string> args{"--rank", "FOUR.TRV", "--robustness"};
        if (options.front() == "MISSING.TRV")
            args = {"--rank", "--robustness"};
        args.insert(args.end(), options.begin(), options.end());
        calls.push_back(args);
    }
    EXPECT_EQ(test_support::RunsNotRefused(ProgramPath(), calls, dir), "");
}

// Ctrl-C while the ranks are sampled: status 130, one line, the earlier table kept.
TEST(HeadlessRobustness, InterruptKeepsTheEarlierTable) {
    const ScratchFolder scratch("robustness-interrupt");
    const fs::path& dir = scratch.Path();
    ASSERT_TRUE(WriteRobustnessFile(dir / "FOUR.TRV"));
    std::ofstream(dir / "R.csv") << "earlier";
    RunningProgram p(
        ProgramPath(),
        {"--rank", "FOUR.TRV", "--robustness", "--samples", "1000000", "--out", "R.csv"}, dir);
    ASSERT_GT(p.Pid(), 0);
    // Once it watches for Ctrl-C (its input is read), the sampling is under way.
    ASSERT_TRUE(test_support::WaitUntil([&] { return p.BlocksExactly({SIGINT}); }))
        << p.ErrorSoFar();
    ASSERT_EQ(::kill(p.Pid(), SIGINT), 0);
    const ProgramRun run = p.Wait();
    EXPECT_EQ(run.status, 130);
    EXPECT_FALSE(run.killed);
    EXPECT_EQ(run.err, "kavratrv: interrupted; no robustness tables were written\n");
    EXPECT_EQ(ReadText(dir / "R.csv"), "earlier");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2)
        << "no temporary file is left";
}

}  // namespace
}  // namespace workbench_test
