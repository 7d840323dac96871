// kavratrv --help and --evaluate, run as a child process.
#include <gtest/gtest.h>

#include "tests/common/cli/csv_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "planning/data/user_selections_file.h"
#include "planning_files.h"
#include "run_program.h"

namespace workbench_test {
namespace {

namespace fs = std::filesystem;

using cli_test::Lines;

using cli_test::Fields;

// A failed run: exit status 2, nothing on standard output, one line on standard error
// that names the file.
void ExpectInputFailure(const ProgramRun& run, const std::string& fileName) {
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(fileName), std::string::npos) << run.err;
}

// A copy of the program alone in a directory: no year files and no model values beside it.
fs::path LonelyProgram(const fs::path& dir) {
    const fs::path copy = dir / "kavratrv";
    fs::copy_file(ProgramPath(), copy, fs::copy_options::overwrite_existing);
    return copy;
}

TEST(HeadlessHelp, DescribesTheModes) {
    const ScratchDirectory scratch("help");
    const fs::path& dir = scratch.path;
    const ProgramRun run = RunProgram({"--help"}, dir);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    for (const char* word :
         {"--evaluate", "--save", "--all-pairs", "--jobs", "--out", "--rank", "--class-weights"}) {
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
    }
}

TEST(HeadlessUsage, MistakesEndWithStatus2AndOneLine) {
    const ScratchDirectory scratch("usage");
    const fs::path& dir = scratch.path;
    const std::vector<std::vector<std::string>> calls = {
        {"--evaluate", "--bogus"},
        {"--evaluate", "a.TRV", "b.TRV"},
        {"--evaluate", "--jobs", "2"},
        {"--evaluate", "--all-pairs", "--jobs", "0"},
        {"--evaluate", "--all-pairs", "--jobs", "many"},
        {"--evaluate", "--all-pairs", "--save", "x.TRV"},
        {"--evaluate", "--save"},
        {"--help", "extra"},
    };
    for (const auto& args : calls) {
        std::string joined;
        for (const auto& a : args)
            joined += a + " ";
        SCOPED_TRACE(joined);
        const ProgramRun run = RunProgram(args, dir);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

// The seven predefined cases against the golden file. The numbers are compared with a
// relative tolerance of 1e-12 (the file holds 17 significant digits).
//
// The golden file is regenerated only on purpose, after a deliberate change of the
// model, from a build directory without a TERVIK.VAL beside the program:
//   (cd /tmp && <build>/bin/kavratrv --evaluate) >
//   tests/planning/workbench/golden/predefined_cases.csv
TEST(HeadlessEvaluate, PredefinedCasesMatchTheGoldenFile) {
    const ScratchDirectory scratch("golden");
    const fs::path& dir = scratch.path;
    const ProgramRun run = RunProgram({"--evaluate"}, dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> got = Lines(run.out);
    const std::vector<std::string> want = Lines(ReadWholeFile(
        fs::path(KAVRA_SOURCE_DIR) / "tests/planning/workbench/golden/predefined_cases.csv"));
    ASSERT_EQ(got.size(), 8u);
    ASSERT_EQ(want.size(), got.size());
    EXPECT_EQ(got[0], want[0]);
    for (std::size_t row = 1; row < got.size(); ++row) {
        const auto g = Fields(got[row]);
        const auto w = Fields(want[row]);
        ASSERT_EQ(g.size(), 45u) << got[row];
        ASSERT_EQ(w.size(), 45u) << want[row];
        SCOPED_TRACE(g[0]);
        for (std::size_t f = 0; f < 3; ++f)
            EXPECT_EQ(g[f], w[f]);
        for (std::size_t f = 3; f < g.size(); ++f) {
            const double gv = std::strtod(g[f].c_str(), nullptr);
            const double wv = std::strtod(w[f].c_str(), nullptr);
            EXPECT_TRUE(std::isfinite(gv)) << "r" << f - 3;
            EXPECT_NEAR(gv, wv, 1e-12 * std::max(1.0, std::fabs(wv))) << "r" << f - 3;
        }
        EXPECT_EQ(g[44], "0");  // r41
    }
}

TEST(HeadlessEvaluate, DamagedOrMissingFilesEndWithStatus2) {
    const ScratchDirectory scratch("damaged");
    const fs::path& dir = scratch.path;
    planning::PlanningObjects objects;
    objects.BuildPredefined();
    ASSERT_TRUE(SaveObjects(objects, dir / "GOOD.TRV"));
    const std::string good = ReadWholeFile(dir / "GOOD.TRV");
    ASSERT_GT(good.size(), 100u);

    struct Row {
        const char* name;
        std::string bytes;  // written as the file; "-" = no file
    };
    const Row rows[] = {
        {"MISSING.TRV", "-"},
        {"EMPTY.TRV", ""},
        {"HALF.TRV", good.substr(0, good.size() / 2)},
        {"SHORT.TRV", good.substr(0, good.size() - 1)},
        {"NOISE.TRV", std::string(4000, '\x7f')},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (std::string(row.bytes) != "-") {
            std::ofstream(dir / row.name, std::ios::binary) << row.bytes;
        }
        ExpectInputFailure(RunProgram({"--evaluate", row.name}, dir), row.name);
    }
    // A directory is not a file either.
    fs::create_directories(dir / "FOLDER.TRV");
    ExpectInputFailure(RunProgram({"--evaluate", "FOLDER.TRV"}, dir), "FOLDER.TRV");
}

TEST(HeadlessEvaluate, SavedFileCarriesTheResults) {
    const ScratchDirectory scratch("save");
    const fs::path& dir = scratch.path;
    const ProgramRun first = RunProgram({"--evaluate", "--save", "OUT.TRV"}, dir);
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_TRUE(fs::exists(dir / "OUT.TRV"));

    // Evaluating the saved file gives the same table.
    const ProgramRun second = RunProgram({"--evaluate", "OUT.TRV"}, dir);
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.out, first.out);

    // The stored results are those printed.
    const std::string bytes = ReadWholeFile(dir / "OUT.TRV");
    planning::PlanningObjects parsed;
    mca::McaModel model = mca::McaModel::BuildDefaultModel();
    mca::McaFileSection section(model);
    ASSERT_TRUE(planning::ParseUserSelections(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), parsed,
        section, false));
    const auto lines = Lines(first.out);
    ASSERT_EQ(lines.size(), 8u);
    for (std::size_t row = 1; row < lines.size(); ++row) {
        const auto f = Fields(lines[row]);
        const planning::Case* c = parsed.FindCase(f[0]);
        ASSERT_NE(c, nullptr) << f[0];
        for (int i = 0; i < planning::kCaseResultCount; ++i) {
            EXPECT_EQ(c->StoredResults()[i], std::strtod(f[3 + i].c_str(), nullptr))
                << f[0] << " r" << i;
        }
    }

    // A save that cannot be written is reported and leaves no file.
    const ProgramRun failed = RunProgram({"--evaluate", "--save", "NO/SUCH/DIR/X.TRV"}, dir);
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.err.find("X.TRV"), std::string::npos) << failed.err;
}

TEST(HeadlessEvaluate, MissingYearFileOnlyMattersWhenNeeded) {
    const ScratchDirectory scratch("years");
    const fs::path& dir = scratch.path;
    const fs::path program = LonelyProgram(dir);

    // The predefined cases include strategies with the regulator.
    const ProgramRun run = RunProgram({"--evaluate"}, dir, program);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(run.err.find("hyd1989.txt") != std::string::npos ||
                run.err.find("hyd1988.txt") != std::string::npos)
        << run.err;

    // Without a regulator case the year files are not needed.
    planning::PlanningObjects objects;
    objects.BuildPredefined();
    objects.RemoveCasesWithStrategy("EXAMPLE1");
    objects.RemoveCasesWithStrategy("EXAMPLE2");
    ASSERT_TRUE(SaveObjects(objects, dir / "NOREG.TRV"));
    const ProgramRun plain = RunProgram({"--evaluate", "NOREG.TRV"}, dir, program);
    EXPECT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(Lines(plain.out).size(), 4u);

    // A wet scenario with the regulator needs only the wet year.
    fs::copy_file(fs::path(KAVRA_OUTPUT_DIR) / "hyd1988.txt", dir / "hyd1988.txt");
    ASSERT_NE(objects.CreateCase("WET/EX1", "", "CC0WET", "EXAMPLE1"), nullptr);
    ASSERT_TRUE(SaveObjects(objects, dir / "WET.TRV"));
    const ProgramRun wet = RunProgram({"--evaluate", "WET.TRV"}, dir, program);
    EXPECT_EQ(wet.status, 0) << wet.err;
    ASSERT_NE(objects.CreateCase("DRY/EX1", "", "CC0DRY", "EXAMPLE1"), nullptr);
    ASSERT_TRUE(SaveObjects(objects, dir / "DRY.TRV"));
    ExpectInputFailure(RunProgram({"--evaluate", "DRY.TRV"}, dir, program), "hyd1989.txt");
}

TEST(HeadlessEvaluate, DamagedModelValuesEndWithStatus2) {
    const ScratchDirectory scratch("values");
    const fs::path& dir = scratch.path;
    const fs::path program = LonelyProgram(dir);
    for (const char* year : {"hyd1989.txt", "hyd1988.txt"}) {
        fs::copy_file(fs::path(KAVRA_OUTPUT_DIR) / year, dir / year);
    }
    std::ofstream(dir / "TERVIK.VAL", std::ios::binary) << std::string(100, '\0');
    ExpectInputFailure(RunProgram({"--evaluate"}, dir, program), "TERVIK.VAL");
}

}  // namespace
}  // namespace workbench_test
