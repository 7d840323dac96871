// kavrabio --evaluate FILE --all-pairs, run as a subprocess.
#include <gtest/gtest.h>

#include <signal.h>
#include "tests/common/cli/csv_text.h"

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ecology/model/eco_definitions.h"
#include "ecology/model/user_definitions_file.h"
#include "tests/ecology/headless/kavrabio_test.h"

namespace biobench {
namespace {

using testing::ProgramPath;
using testing::RunProgram;

using cli_test::Lines;

// The predefined set plus `extraScenarios` x `extraStrategies` generated objects.
ecology::EcoDefinitions Generated(int extraScenarios, int extraStrategies) {
    // Starts from the predefined set, 4 scenarios and 7 strategies by the counts expected below,
    // so Generated(6, 9) gives 10 x 16 pairs. It adds no case, so the generated pairs have no case
    // name.
    ecology::EcoDefinitions d;
    d.CreatePredefinedSet();
    for (int i = 0; i < extraScenarios; ++i) {
        auto s = std::make_unique<ecology::EcoScenario>("S" + std::to_string(i), "");
        // Economy grows with i, so no two generated scenarios share their inputs. The sea-level
        // rise stays at or below 1.49, because i % 150 wraps for larger sets.
        s->SetEconomy(0.001 * i);
        s->SetSpeciesTrend(static_cast<ecology::SpeciesTrend>(i % 3));
        s->SetSeaLevelRise(0.01 * (i % 150));
        EXPECT_TRUE(d.AddScenario(s));
    }
    for (int i = 0; i < extraStrategies; ++i) {
        auto t = std::make_unique<ecology::EcoStrategy>("T" + std::to_string(i), "");
        t->SetMeasure(ecology::kFishingSeason, true, 100 + i % 300);
        for (int m = 0; m < ecology::kMeasureCount; ++m) {
            // Bit m % 8 of i switches measure m, so the pattern repeats after eight measures: i =
            // 5 (bits 0 and 2) sets measures 0 and 2, and 8 and 10 with them. A fishing season
            // whose bit is set gets 250 in place of the 100 + i % 300 given above.
            if ((i >> (m % 8)) & 1)
                t->SetMeasure(m, true, m == ecology::kFishingSeason ? 250 : 0.5);
        }
        // Has to follow the loop, which may have given the same measure 0.5: for i = 18 bit 4 sets
        // measure 12 to 0.5, and 12 + 18 % 3 then makes it 1.
        t->SetMeasure(12 + i % 3, true, 1);
        EXPECT_TRUE(d.AddStrategy(t));
    }
    return d;
}

class KavrabioSweep : public testing::ScratchTest {
  protected:
    std::filesystem::path Write(const ecology::EcoDefinitions& d, const char* name) {
        const auto path = dir / name;
        // EXPECT_TRUE, because a fatal ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(ecology::SaveUserDefinitions(d, path, {}));
        return path;
    }
};

TEST_F(KavrabioSweep, RowsAreScenarioMajorAndIndependentOfTheNumberOfJobs) {
    const auto file = Write(Generated(6, 9), "sweep.KAV");
    const auto one =
        RunProgram(ProgramPath(), {"--evaluate", file.string(), "--all-pairs", "--jobs", "1"});
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_TRUE(one.err.empty()) << one.err;  // standard error is not a terminal
    // The whole text is compared, so row order and digits must both hold with four workers. The
    // option is spelled with "=" here and as two arguments above.
    const auto four =
        RunProgram(ProgramPath(), {"--evaluate", file.string(), "--all-pairs", "--jobs=4"});
    ASSERT_EQ(four.status, 0) << four.err;
    EXPECT_EQ(four.out, one.out);
    const auto defaultJobs =
        RunProgram(ProgramPath(), {"--evaluate", file.string(), "--all-pairs"});
    EXPECT_EQ(defaultJobs.out, one.out);

    const auto lines = Lines(one.out);
    // The header, then 4 + 6 scenarios times 7 + 9 strategies.
    ASSERT_EQ(lines.size(), 1u + 10 * 16);
    EXPECT_EQ(lines[0], "case,scenario,strategy,c0,c1,c2,c3,c4,c5,c6,c7,c8,c9,c10,c11,c12");
    // First pairs: scenario "BASE" with every strategy in collection order.
    EXPECT_EQ(lines[1].rfind("BASEBASE,BASE,BASE,", 0), 0u);
    EXPECT_EQ(lines[2].rfind(",BASE,ECONPROT,", 0), 0u);
    EXPECT_EQ(lines[17].rfind(",S0,BASE,", 0), 0u);
}

TEST_F(KavrabioSweep, WithoutAFileThePredefinedPairsAreSwept) {
    // The option right after --evaluate must not be taken for the name of a file.
    const auto run = RunProgram(ProgramPath(), {"--evaluate", "--all-pairs", "--jobs", "2"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out).size(), 1u + 4 * 7);
}

TEST_F(KavrabioSweep, RefusesMoreThanAMillionPairs) {
    // 4 + 997 scenarios and 7 + 993 strategies, 1000 pairs over the limit.
    const auto file = Write(Generated(997, 993), "huge.KAV");  // 1001 x 1000 pairs
    const auto run = RunProgram(ProgramPath(), {"--evaluate", file.string(), "--all-pairs"});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("too many pairs"), std::string::npos) << run.err;
}

TEST_F(KavrabioSweep, DefinedCasesGiveTheirEvaluateRows) {
    const auto file = Write(Generated(2, 3), "sweep.KAV");
    const auto evaluate = RunProgram(ProgramPath(), {"--evaluate", file.string()});
    ASSERT_EQ(evaluate.status, 0) << evaluate.err;
    const auto out = dir / "pairs.csv";
    const auto sweep = RunProgram(
        ProgramPath(), {"--evaluate", file.string(), "--all-pairs", "--out", out.string()});
    ASSERT_EQ(sweep.status, 0) << sweep.err;
    EXPECT_TRUE(sweep.out.empty());

    std::map<std::string, std::string> defined;
    // A row that starts with a comma has an empty case name, so only rows of defined cases are
    // kept, by name. The header lands in the map too, under "case".
    for (const std::string& line : Lines(testing::ReadText(out))) {
        if (!line.empty() && line[0] != ',')
            defined[line.substr(0, line.find(','))] = line;
    }
    const auto rows = Lines(evaluate.out);
    // The header and nine cases, all from the predefined set, since Generated adds none.
    ASSERT_EQ(rows.size(), 10u);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::string name = rows[i].substr(0, rows[i].find(','));
        SCOPED_TRACE(name);
        // A case absent from the sweep makes operator[] insert an empty string, which differs from
        // the row and fails here.
        EXPECT_EQ(defined[name], rows[i]);
    }
}

TEST_F(KavrabioSweep, InterruptLeavesNoOutputFile) {
    // 504 x 507 pairs on one worker keep the sweep busy long enough for the signal to arrive while
    // it runs.
    const auto file = Write(Generated(500, 500), "big.KAV");
    const auto out = dir / "pairs.csv";
    testing::RunningProgram p(ProgramPath(), {"--evaluate", file.string(), "--all-pairs", "--jobs",
                                              "1", "--out", out.string()});
    ASSERT_GT(p.Pid(), 0);
    // The sweep watches for Ctrl-C (and SIGTERM) from just before its workers start: from
    // then on the signal is taken by the program rather than ending it.
    ASSERT_TRUE(test_support::WaitUntil([&] {
        return p.BlocksExactly({SIGINT, SIGTERM});
    })) << p.ErrorSoFar();
    ASSERT_EQ(::kill(p.Pid(), SIGINT), 0);
    const auto run = p.Wait();
    EXPECT_EQ(run.status, 130) << run.err;
    EXPECT_FALSE(run.killed) << "the program ends by itself";
    EXPECT_NE(run.err.find("interrupted"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(out));
    // Matching part of the name also catches a temporary file named after the output.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find("pairs.csv"), std::string::npos)
            << entry.path();
}

// A Ctrl-C after the rows, while the evaluated file is being saved, is not swallowed:
// status 130, and the earlier file is left as it was.
TEST_F(KavrabioSweep, InterruptDuringTheSaveKeepsTheEarlierFile) {
    ecology::EcoDefinitions d = Generated(60, 60);
    for (int i = 0; i < 3000; ++i) {
        // i % 60 and i / 60 give each case a pair of its own: i = 61 is S1 with T1, and the last,
        // i = 2999, is S59 with T49.
        auto c = d.CreateCase("C" + std::to_string(i), "", "S" + std::to_string(i % 60),
                              "T" + std::to_string(i / 60));
        ASSERT_TRUE(d.AddCase(c));
    }
    const auto file = Write(d, "cases.KAV");
    const auto saved = dir / "saved.KAV";
    std::ofstream(saved) << "earlier";
    testing::RunningProgram p(ProgramPath(),
                              {"--evaluate", file.string(), "--save", saved.string()});
    ASSERT_GT(p.Pid(), 0);
    const std::size_t rows = static_cast<std::size_t>(d.Cases().Count()) + 1;
    // Once the header and a row per case are out, the evaluation is over and the save is what the
    // signal can still interrupt. Sent earlier, it would test the evaluation instead.
    ASSERT_TRUE(test_support::WaitUntil([&] { return Lines(p.OutputSoFar()).size() >= rows; }))
        << p.ErrorSoFar();
    ASSERT_EQ(::kill(p.Pid(), SIGINT), 0);
    const auto run = p.Wait();
    EXPECT_EQ(run.status, 130);
    EXPECT_FALSE(run.killed);
    EXPECT_EQ(run.err, "kavrabio: interrupted; " + saved.string() + " was not saved\n");
    EXPECT_EQ(testing::ReadText(saved), "earlier");
    // Counts saved.KAV itself and whatever temporary file carries its name, so a leftover would
    // make it 2.
    std::size_t entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        entries += entry.path().filename().string().find("saved.KAV") != std::string::npos;
    EXPECT_EQ(entries, 1u) << "no temporary file is left";
}

}  // namespace
}  // namespace biobench
