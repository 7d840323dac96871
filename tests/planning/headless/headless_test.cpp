// kavratrv --help and --evaluate, run as a child process.
#include <gtest/gtest.h>

#include "tests/common/cli/csv_text.h"

#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "common/core/build_config.h"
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
    EXPECT_TRUE(test_support::RefusedInOneLine(run)) << run.status << ": " << run.err;
    EXPECT_NE(run.err.find(fileName), std::string::npos) << run.err;
}

// A copy of the program alone in a directory: no year files and no model values beside it.
fs::path LonelyProgram(const fs::path& dir) {
    return test_support::CopyBuiltFiles(dir, {"kavratrv"});
}

TEST(HeadlessHelp, DescribesTheModes) {
    const ScratchFolder scratch("help");
    const fs::path& dir = scratch.Path();
    const ProgramRun run = RunProgram({"--help"}, dir);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    for (const char* word :
         {"--evaluate", "--save", "--all-pairs", "--jobs", "--out", "--rank", "--class-weights"}) {
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
    }
}

TEST(HeadlessHelp, VersionIsTheBuildsVersion) {
    const ScratchFolder scratch("version");
    const ProgramRun run = RunProgram({"--version"}, scratch.Path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "kavratrv " + std::string(core::kVersion) + "\n");
    EXPECT_EQ(run.err, "");
}

TEST(HeadlessUsage, MistakesEndWithStatus2AndOneLine) {
    const ScratchFolder scratch("usage");
    const fs::path& dir = scratch.Path();
    const std::vector<std::vector<std::string>> calls = {
        {"--evaluate", "--bogus"},
        {"--evaluate", "a.TRV", "b.TRV"},
        {"--evaluate", "--out", "x.csv"},
        {"--evaluate", "--all-pairs", "--jobs", "0"},
        {"--evaluate", "--all-pairs", "--jobs", "many"},
        {"--evaluate", "--all-pairs", "--save", "x.TRV"},
        {"--evaluate", "--save"},
        {"--help", "extra"},
    };
    EXPECT_EQ(test_support::RunsNotRefused(ProgramPath(), calls, dir), "");
}

// The children run with no display: neither X, Wayland nor a Qt platform is named, so a
// program that built its QApplication before refusing its arguments would abort.
class NoDisplay : public testing::Test {
  protected:
    void SetUp() override {
        for (Saved& v : saved_) {
            if (const char* value = std::getenv(v.name))
                v.value = value;
            ::unsetenv(v.name);
        }
    }
    void TearDown() override {
        for (const Saved& v : saved_) {
            if (v.value)
                ::setenv(v.name, v.value->c_str(), 1);
        }
    }

  private:
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    };
    Saved saved_[3] = {{"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}, {"QT_QPA_PLATFORM", {}}};
};

// Arguments no mode takes: status 2 and one line, in the words kavrabio uses too.
TEST_F(NoDisplay, UnknownArgumentsAreRefusedBeforeAnyWindow) {
    const ScratchFolder scratch("unknown-arguments");
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bogus"}, "unknown option \"--bogus\" (see kavratrv --help)"},
        {{"--evalute"}, "unknown option \"--evalute\" (see kavratrv --help)"},
        {{"-platform", "offscreen"}, "unknown option \"-platform\" (see kavratrv --help)"},
        {{"A.TRV", "B.TRV"}, "unexpected argument \"B.TRV\" (see kavratrv --help)"},
        {{"A.TRV", "--save", "B.TRV"}, "unknown option \"--save\" (see kavratrv --help)"},
        {{"A.TRV", "--evaluate"}, "--evaluate must be the first argument"},
        {{"--evaluate", "--bogus"}, "unknown option \"--bogus\" (see kavratrv --help)"},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const ProgramRun run = RunProgram(args, scratch.Path());
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "kavratrv: " + message + "\n");
    }
}

// Without the window program's module beside it, kavratrv says so in one line, with or
// without a file to open.
TEST_F(NoDisplay, MissingModuleIsReported) {
#ifndef KAVRATRV_HAS_GUI
    GTEST_SKIP() << "built without the window program";
#endif
    const ScratchFolder scratch("no-module");
    const fs::path program = LonelyProgram(scratch.Path());
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, std::vector<std::string>{"A.TRV"}}) {
        SCOPED_TRACE(testing::PrintToString(args));
        const ProgramRun run = RunProgram(args, scratch.Path(), program);
        EXPECT_TRUE(test_support::RefusedInOneLine(run)) << run.status << ": " << run.err;
        EXPECT_EQ(run.err.rfind("kavratrv: the window program could not be started: ", 0), 0u)
            << run.err;
        EXPECT_NE(run.err.find("kavratrv_gui.so"), std::string::npos) << run.err;
    }
}

// The seven predefined cases against the golden file. The numbers are compared with a
// relative tolerance of 1e-12 (the file holds 17 significant digits).
//
// The golden file is regenerated only on purpose, after a deliberate change of the
// model, from a build directory without a TERVIK.VAL beside the program:
//   (cd /tmp && <build>/bin/kavratrv --evaluate) >
//   tests/planning/headless/golden/predefined_cases.csv
TEST(HeadlessEvaluate, PredefinedCasesMatchTheGoldenFile) {
    const ScratchFolder scratch("golden");
    const fs::path& dir = scratch.Path();
    const ProgramRun run = RunProgram({"--evaluate"}, dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> got = Lines(run.out);
    const std::vector<std::string> want = Lines(ReadText(
        fs::path(KAVRA_SOURCE_DIR) / "tests/planning/headless/golden/predefined_cases.csv"));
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

// Every kind of case on one file: the predefined set, cases already calculated in the
// file, cases never calculated, and cases whose scenario, strategy or measure set names
// nothing in the file (bound to stand-ins on loading). The rows come in the file's case
// order, byte for byte the same whatever the number of jobs.
TEST(HeadlessEvaluate, SameBytesWhateverTheJobs) {
    const ScratchFolder scratch("jobs");
    const fs::path& dir = scratch.Path();
    planning::PlanningObjects objects;
    objects.BuildPredefined();
    AddGeneratedObjects(objects, 6, 5, 3);
    ASSERT_TRUE(SaveObjects(objects, dir / "FIRST.TRV"));
    const ProgramRun first =
        RunProgram({"--evaluate", "FIRST.TRV", "--save", "CALCULATED.TRV", "--jobs", "3"}, dir);
    ASSERT_EQ(first.status, 0) << first.err;

    const std::string bytes = ReadText(dir / "CALCULATED.TRV");
    planning::PlanningObjects mixed;
    mca::McaModel model = mca::McaModel::BuildDefaultModel();
    mca::McaFileSection section(model);
    ASSERT_TRUE(planning::ParseUserSelections(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), mixed,
        section, false));
    ASSERT_TRUE(mixed.FindCase("C0x0")->Calculated());
    for (int i = 0; i < 6; ++i) {
        for (int j = 1; j < 5; j += 2) {
            ASSERT_NE(mixed.CreateCase("N" + std::to_string(i) + "x" + std::to_string(j), "",
                                       "S" + std::to_string(i), "T" + std::to_string(j)),
                      nullptr);
        }
    }
    // Names that sort last, renamed after the cases took them: the cases then name a
    // scenario, a strategy and a measure set the file does not hold.
    auto lostScenario = std::make_unique<planning::Scenario>("ZZLOST", "");
    ASSERT_TRUE(mixed.AddScenario(lostScenario));
    auto lostSet = std::make_unique<planning::WaterQualityMeasures>("~{ZZLOST}");
    planning::WaterQualityMeasures* set = lostSet.get();
    ASSERT_TRUE(mixed.AddMeasureSet(lostSet));
    auto lostStrategy = std::make_unique<planning::Strategy>("ZZLOST", "", set);
    lostStrategy->SetMeasure(planning::kMeasureRegulator, true, 1.0);
    ASSERT_TRUE(mixed.AddStrategy(lostStrategy));
    ASSERT_NE(mixed.CreateCase("LOST/BOTH", "", "ZZLOST", "ZZLOST"), nullptr);
    ASSERT_NE(mixed.CreateCase("LOST/SCEN", "", "ZZLOST", "T1"), nullptr);
    ASSERT_NE(mixed.CreateCase("LOST/STRAT", "", "S2", "ZZLOST"), nullptr);
    mixed.FindScenario("ZZLOST")->SetName("ZZLOSU");
    mixed.FindStrategy("ZZLOST")->SetName("ZZLOSU");
    set->SetName("~{ZZLOSU}");
    ASSERT_TRUE(SaveObjects(mixed, dir / "MIXED.TRV"));

    const ProgramRun one = RunProgram({"--evaluate", "MIXED.TRV", "--jobs", "1"}, dir);
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.err, "");
    const auto lines = Lines(one.out);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(mixed.Cases().Count()) + 1);
    std::size_t row = 1;
    for (const planning::Case& c : mixed.Cases().Items())
        EXPECT_EQ(Fields(lines[row++])[0], c.Name());
    for (const char* jobs : {"4", "13"}) {
        SCOPED_TRACE(jobs);
        const ProgramRun many = RunProgram({"--evaluate", "MIXED.TRV", "--jobs", jobs}, dir);
        ASSERT_EQ(many.status, 0) << many.err;
        EXPECT_EQ(many.out, one.out);
    }
}

// The rows reach standard output while the run goes on: an interrupt leaves the rows
// written so far, each whole, and says so; an output that cannot take them stops the run.
TEST(HeadlessEvaluate, RowsGoOutAsTheyCome) {
    const ScratchFolder scratch("streamed");
    const fs::path& dir = scratch.Path();
    planning::PlanningObjects objects;
    objects.BuildPredefined();
    AddGeneratedObjects(objects, 180, 180, 1);  // 32,400 cases, some 130 ms on one job
    ASSERT_TRUE(SaveObjects(objects, dir / "BIG.TRV"));
    const std::size_t cases = static_cast<std::size_t>(objects.Cases().Count());

    RunningProgram p(ProgramPath(), {"--evaluate", "BIG.TRV", "--jobs", "1"}, dir);
    ASSERT_GT(p.Pid(), 0);
    const auto rowsWritten = [&] { return Lines(p.OutputSoFar()).size() > 2; };
    ASSERT_TRUE(test_support::WaitUntil(rowsWritten)) << p.ErrorSoFar();
    ASSERT_EQ(kill(p.Pid(), SIGINT), 0);
    const ProgramRun run = p.Wait();
    EXPECT_EQ(run.status, 130);
    EXPECT_EQ(run.err,
              "kavratrv: interrupted; the results written to standard output are "
              "incomplete\n");
    ASSERT_FALSE(run.out.empty());
    EXPECT_EQ(run.out.back(), '\n');
    const auto lines = Lines(run.out);
    EXPECT_LT(lines.size(), cases + 1);
    for (const std::string& line : lines)
        EXPECT_EQ(Fields(line).size(), 45u) << line;

    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    const ProgramRun full = test_support::RunProgram(
        "/bin/sh", {"-c", "exec \"$0\" --evaluate BIG.TRV --jobs 1 >/dev/full", ProgramPath()},
        dir);
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "kavratrv: the results could not be written to standard output\n");
}

TEST(HeadlessEvaluate, DamagedOrMissingFilesEndWithStatus2) {
    const ScratchFolder scratch("damaged");
    const fs::path& dir = scratch.Path();
    planning::PlanningObjects objects;
    objects.BuildPredefined();
    ASSERT_TRUE(SaveObjects(objects, dir / "GOOD.TRV"));
    const std::string good = ReadText(dir / "GOOD.TRV");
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

// An input that is not a regular file is refused at once, whatever reads it: a pipe
// with no writer (which a blocking open would wait on for ever), a device, a folder. A
// settings file that is a pipe is passed over, as a missing one is.
TEST(HeadlessEvaluate, InputsThatAreNotRegularFilesAreRefusedAtOnce) {
    const ScratchFolder scratch("file-types");
    const fs::path& dir = scratch.Path();
    ASSERT_EQ(::mkfifo((dir / "PIPE.TRV").c_str(), 0600), 0);
    fs::create_directories(dir / "FOLDER.TRV");
    fs::create_directories(dir / "parts");
    ASSERT_EQ(::mkfifo((dir / "parts/explore-part-1-of-1.txt").c_str(), 0600), 0);
    struct Row {
        std::vector<std::string> args;
        std::string named;  // the file the one line names
    };
    const Row rows[] = {
        {{"--evaluate", "PIPE.TRV"}, "PIPE.TRV"},
        {{"--evaluate", "FOLDER.TRV"}, "FOLDER.TRV"},
        {{"--evaluate", "/dev/zero"}, "zero"},
        {{"--evaluate", "--all-pairs", "PIPE.TRV"}, "PIPE.TRV"},
        {{"--explore", "PIPE.TRV", "--samples", "3"}, "PIPE.TRV"},
        {{"--rank", "PIPE.TRV"}, "PIPE.TRV"},
        {{"--merge", "parts", "--out", "merged"}, "explore-part-1-of-1.txt"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.args[0] + " " + row.args[1]);
        const ProgramRun run = RunProgram(row.args, dir);
        ExpectInputFailure(run, row.named);
        EXPECT_NE(run.err.find("not a regular file"), std::string::npos) << run.err;
    }
    EXPECT_FALSE(fs::exists(dir / "merged"));

    const fs::path config = dir / "config";
    fs::create_directories(config / "kavra");
    ASSERT_EQ(::mkfifo((config / "kavra/kavratrv.INI").c_str(), 0600), 0);
    ASSERT_EQ(::setenv("XDG_CONFIG_HOME", config.c_str(), 1), 0);
    const ProgramRun settings = RunProgram({"--evaluate"}, dir);
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(settings.status, 0) << settings.err;
    EXPECT_EQ(settings.err, "");
}

// Every mode succeeds silently with no runtime folder set (as under cron or sudo), the
// charts drawn with Qt included.
TEST(HeadlessEvaluate, ModesAreSilentWithoutARuntimeFolder) {
    const ScratchFolder scratch("no-runtime");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string saved = runtime != nullptr ? runtime : "";
    ::unsetenv("XDG_RUNTIME_DIR");
    std::vector<std::vector<std::string>> modes = {
        {"--evaluate"},
        {"--evaluate", "--all-pairs"},
        {"--rank"},
        {"--rank", "--robustness", "--samples", "20"},
        {"--explore", "--samples", "20", "--rank-by", "r4", "--out", "explored"},
    };
#ifndef KAVRATRV_HAS_GUI
    // Without the window layer there is no chart module to draw with.
    modes.back().insert(modes.back().end(), {"--charts", "none"});
#endif
    for (const auto& args : modes) {
        SCOPED_TRACE(args[0] + " " + (args.size() > 1 ? args[1] : ""));
        const ProgramRun run = RunProgram(args, scratch.Path());
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
    }
    if (runtime != nullptr)
        ::setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
}

TEST(HeadlessEvaluate, SavedFileCarriesTheResults) {
    const ScratchFolder scratch("save");
    const fs::path& dir = scratch.Path();
    const ProgramRun first = RunProgram({"--evaluate", "--save", "OUT.TRV"}, dir);
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_TRUE(fs::exists(dir / "OUT.TRV"));

    // Evaluating the saved file gives the same table.
    const ProgramRun second = RunProgram({"--evaluate", "OUT.TRV"}, dir);
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.out, first.out);

    // The stored results are those printed.
    const std::string bytes = ReadText(dir / "OUT.TRV");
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

// Whether the scenario "MINE" of IN.TRV comes out of `program --evaluate IN.TRV --save
// OUT.TRV` predefined, which it does only when model-definition mode is on.
bool SavedPredefined(const fs::path& dir, const fs::path& program) {
    const ProgramRun run = RunProgram({"--evaluate", "IN.TRV", "--save", "OUT.TRV"}, dir, program);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string bytes = ReadText(dir / "OUT.TRV");
    planning::PlanningObjects parsed;
    mca::McaModel model = mca::McaModel::BuildDefaultModel();
    mca::McaFileSection section(model);
    EXPECT_TRUE(planning::ParseUserSelections(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), parsed,
        section, false));
    const planning::Scenario* saved = parsed.FindScenario("MINE");
    EXPECT_NE(saved, nullptr);
    return saved != nullptr && saved->Predefined();
}

void SaveUserScenario(const fs::path& file) {
    planning::PlanningObjects objects;
    objects.BuildPredefined();
    auto mine = std::make_unique<planning::Scenario>("MINE", "");
    ASSERT_TRUE(objects.AddScenario(mine));
    ASSERT_TRUE(SaveObjects(objects, file));
}

// The settings file beside the program: with "MODEL"/"Define" = 1 every object read is
// unmarked and every object written is marked predefined, so a scenario of the user's
// comes out predefined; without the file it stays the user's.
TEST(HeadlessEvaluate, ModelDefinitionSettingBesideTheProgram) {
    const ScratchFolder scratch("settings");
    const fs::path& dir = scratch.Path();
    const fs::path program = LonelyProgram(dir);
    for (const char* year : {"hyd1988.txt", "hyd1989.txt"})
        fs::copy_file(ProgramPath().parent_path() / year, dir / year);
    SaveUserScenario(dir / "IN.TRV");

    for (const bool define : {false, true}) {
        SCOPED_TRACE(define ? "Define=1" : "no settings file");
        if (define)
            std::ofstream(dir / "kavratrv.INI") << "[MODEL]\nDefine=1\n";
        EXPECT_EQ(SavedPredefined(dir, program), define);
    }
}

// An installed program (in PREFIX/bin, its data in PREFIX/share/kavra) finds its year
// files there and reads its settings from the user's configuration folder, not from
// its bin folder.
TEST(HeadlessEvaluate, InstalledProgramReadsTheUsersSettings) {
    const ScratchFolder scratch("installed");
    const fs::path& dir = scratch.Path();
    const fs::path bin = dir / "prefix/bin";
    const fs::path data = dir / "prefix/share/kavra";
    fs::create_directories(bin);
    fs::create_directories(data);
    const fs::path program = LonelyProgram(bin);
    for (const char* year : {"hyd1988.txt", "hyd1989.txt"})
        fs::copy_file(ProgramPath().parent_path() / year, data / year);
    SaveUserScenario(dir / "IN.TRV");
    const fs::path config = dir / "config";
    ASSERT_EQ(::setenv("XDG_CONFIG_HOME", config.c_str(), 1), 0);

    std::ofstream(bin / "kavratrv.INI") << "[MODEL]\nDefine=1\n";
    EXPECT_FALSE(SavedPredefined(dir, program)) << "the settings beside an installed program";
    fs::create_directories(config / "kavra");
    std::ofstream(config / "kavra/kavratrv.INI") << "[MODEL]\nDefine=1\n";
    EXPECT_TRUE(SavedPredefined(dir, program)) << "the user's settings";
    ::unsetenv("XDG_CONFIG_HOME");
}

TEST(HeadlessEvaluate, MissingYearFileOnlyMattersWhenNeeded) {
    const ScratchFolder scratch("years");
    const fs::path& dir = scratch.Path();
    const fs::path program = LonelyProgram(dir);

    // The predefined cases include strategies with the regulator.
    const ProgramRun run = RunProgram({"--evaluate"}, dir, program);
    EXPECT_TRUE(test_support::RefusedInOneLine(run)) << run.status << ": " << run.err;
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
    const ScratchFolder scratch("values");
    const fs::path& dir = scratch.Path();
    const fs::path program = LonelyProgram(dir);
    for (const char* year : {"hyd1989.txt", "hyd1988.txt"}) {
        fs::copy_file(fs::path(KAVRA_OUTPUT_DIR) / year, dir / year);
    }
    std::ofstream(dir / "TERVIK.VAL", std::ios::binary) << std::string(100, '\0');
    ExpectInputFailure(RunProgram({"--evaluate"}, dir, program), "TERVIK.VAL");
}

}  // namespace
}  // namespace workbench_test
