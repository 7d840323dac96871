// kavratrv --evaluate FILE --all-pairs, run as a child process.
#include <gtest/gtest.h>

#include "tests/common/cli/csv_text.h"

#include <signal.h>

#include <map>
#include <memory>
#include <sstream>

#include "planning_files.h"
#include "run_program.h"

namespace workbench_test {
namespace {

namespace fs = std::filesystem;

using cli_test::Lines;

// The input file is generated once and shared by the tests of this suite, which read it and write
// their tables beside it under other names. The folder is held by a pointer so that it can be
// created and released at set moments.
class SweepCommand : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        scratch_ = std::make_unique<ScratchFolder>("sweep");
        dir_ = scratch_->Path();
        planning::PlanningObjects objects;
        objects.BuildPredefined();
        // 12 x 9 gives 108 generated pairs; with the default of every fifth, pairs 0, 5, ... 105
        // become 22 defined cases.
        AddGeneratedObjects(objects, 12, 9);
        ASSERT_TRUE(SaveObjects(objects, dir_ / "PAIRS.TRV"));
    }
    // Ends the folder's life with the suite instead of leaving it to the destruction of statics at
    // program exit.
    static void TearDownTestSuite() { scratch_.reset(); }

    static std::unique_ptr<ScratchFolder> scratch_;
    static fs::path dir_;
};
std::unique_ptr<ScratchFolder> SweepCommand::scratch_;
fs::path SweepCommand::dir_;

// The run with one job is the reference; the tables made with more jobs must equal it byte for
// byte, so row order may not depend on which job finishes first.
TEST_F(SweepCommand, SameBytesWhateverTheJobs) {
    const ProgramRun one =
        RunProgram({"--evaluate", "PAIRS.TRV", "--all-pairs", "--jobs", "1"}, dir_);
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.err, "");  // no progress when standard error is not a terminal
    // 5 + 12 scenarios, 3 + 9 strategies, and the header.
    const auto lines = Lines(one.out);
    // 17 x 12 = 204 rows and the header, 205 lines.
    ASSERT_EQ(lines.size(), 1u + 17u * 12u);
    EXPECT_EQ(lines[0].rfind("case,scenario,strategy,r0,", 0), 0u);
    for (const char* jobs : {"2", "4", "13"}) {
        SCOPED_TRACE(jobs);
        const ProgramRun many =
            RunProgram({"--evaluate", "PAIRS.TRV", "--all-pairs", "--jobs", jobs}, dir_);
        ASSERT_EQ(many.status, 0) << many.err;
        // Compared as a boolean so that a mismatch does not print two whole tables.
        EXPECT_TRUE(many.out == one.out);
    }
}

TEST_F(SweepCommand, DefinedCasesRowsEqualTheirEvaluateRows) {
    const ProgramRun cases = RunProgram({"--evaluate", "PAIRS.TRV"}, dir_);
    ASSERT_EQ(cases.status, 0) << cases.err;
    // Keyed by the first field; the header line goes in too, under "case".
    std::map<std::string, std::string> byCase;
    for (const std::string& line : Lines(cases.out))
        byCase[line.substr(0, line.find(','))] = line;

    const ProgramRun pairs =
        RunProgram({"--evaluate", "PAIRS.TRV", "--all-pairs", "--jobs", "3"}, dir_);
    ASSERT_EQ(pairs.status, 0) << pairs.err;
    int defined = 0;
    std::string previousScenario;
    std::vector<std::string> scenarioOrder;
    for (const std::string& line : Lines(pairs.out)) {
        const std::string caseName = line.substr(0, line.find(','));
        // Cuts out the second field: in "C0x0,S0,T0" it starts at 5 and the next comma is at 7,
        // giving "S0". This holds as long as the names contain no commas.
        const std::size_t s0 = line.find(',') + 1;
        const std::string scenario = line.substr(s0, line.find(',', s0) - s0);
        // A name is added at each change, so a scenario whose rows were split would appear twice
        // and push the count past 18.
        if (scenario != previousScenario)
            scenarioOrder.push_back(scenario);
        previousScenario = scenario;
        // Rows without a case name have no evaluate row to compare with.
        if (caseName.empty() || caseName == "case")
            continue;
        ++defined;
        // Must stop the test before the lookup below, since operator[] would insert a missing name
        // and alter the size checked after the loop.
        ASSERT_TRUE(byCase.count(caseName)) << caseName;
        EXPECT_EQ(line, byCase[caseName]);
    }
    // Every case of the file is a first case of its pair here.
    EXPECT_EQ(defined + 1, static_cast<int>(byCase.size()));
    // Scenario-major: each scenario's rows are together, in collection order.
    ASSERT_EQ(scenarioOrder.size(), 18u);  // with the header's "scenario"
    // Starts at the second entry to leave out the header's "scenario".
    EXPECT_TRUE(std::is_sorted(
        scenarioOrder.begin() + 1, scenarioOrder.end(),
        [](const std::string& a, const std::string& b) { return core::CompareNames(a, b) < 0; }));
}

TEST_F(SweepCommand, OutFileHoldsTheTable) {
    const ProgramRun toStdout = RunProgram({"--evaluate", "PAIRS.TRV", "--all-pairs"}, dir_);
    ASSERT_EQ(toStdout.status, 0) << toStdout.err;
    const ProgramRun toFile =
        RunProgram({"--evaluate", "PAIRS.TRV", "--all-pairs", "--out", "PAIRS.csv"}, dir_);
    ASSERT_EQ(toFile.status, 0) << toFile.err;
    EXPECT_EQ(toFile.out, "");
    EXPECT_TRUE(ReadText(dir_ / "PAIRS.csv") == toStdout.out);

    // The options also take their value after "=".
    const ProgramRun joined =
        RunProgram({"--evaluate", "PAIRS.TRV", "--all-pairs", "--jobs=2", "--out=P2.csv"}, dir_);
    ASSERT_EQ(joined.status, 0) << joined.err;
    EXPECT_TRUE(ReadText(dir_ / "P2.csv") == toStdout.out);

    const ProgramRun failed =
        RunProgram({"--evaluate", "PAIRS.TRV", "--all-pairs", "--out", "NO/SUCH/DIR/P.csv"}, dir_);
    EXPECT_EQ(failed.status, 1);
    // The message has to name the file that could not be written.
    EXPECT_NE(failed.err.find("P.csv"), std::string::npos) << failed.err;
}

// Ctrl-C stops the sweep; the output file is not written, not even in part, and no
// temporary file is left behind.
TEST(SweepInterrupt, LeavesNoOutput) {
    // A folder of its own, because the test ends by checking that nothing but the input is in it.
    const ScratchFolder scratch("interrupt");
    const fs::path& dir = scratch.Path();
    planning::PlanningObjects objects;
    objects.BuildPredefined();
    // With the predefined objects this makes 405 x 303 = 122,715 pairs, which one job works
    // through slowly enough to be interrupted; just 120 cases are defined.
    AddGeneratedObjects(objects, 400, 300, 1000);
    ASSERT_TRUE(SaveObjects(objects, dir / "BIG.TRV"));

    RunningProgram p(ProgramPath(),
                     {"--evaluate", "BIG.TRV", "--all-pairs", "--jobs", "1", "--out", "BIG.csv"},
                     dir);
    ASSERT_GT(p.Pid(), 0);
    // The sweep runs once its first rows reach the temporary file beside BIG.csv.
    const auto rowsWritten = [&] {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            if (entry.path().filename().string().starts_with(".BIG.csv.") &&
                entry.file_size(ec) > 0)
                return true;
        }
        return false;
    };
    ASSERT_TRUE(test_support::WaitUntil(rowsWritten)) << p.ErrorSoFar();
    // Sent once rows exist, so the interrupt falls within the sweep and there is a partial file to
    // clean up.
    ASSERT_EQ(kill(p.Pid(), SIGINT), 0);
    const ProgramRun run = p.Wait();
    // 130 is the shell's convention for an end by SIGINT, 128 + 2; here the program must return it
    // by its own exit.
    EXPECT_EQ(run.status, 130);
    EXPECT_FALSE(run.killed) << "the program ends by itself";
    EXPECT_NE(run.err.find("interrupted"), std::string::npos) << run.err;
    // Fails on a finished BIG.csv as well as on a leftover temporary file.
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name, "BIG.TRV");
    }
}

}  // namespace
}  // namespace workbench_test
