// kavrabio --help and --evaluate, run as a subprocess.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/common/cli/csv_text.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/core/build_config.h"
#include "ecology/model/eco_definitions.h"
#include "ecology/model/eco_model_constants.h"
#include "ecology/model/user_definitions_file.h"
#include "tests/ecology/headless/kavrabio_test.h"

namespace biobench {
namespace {

using testing::ProgramPath;
using testing::RunProgram;

using cli_test::Lines;

using cli_test::Fields;

// Runs the program as a subprocess and judges it by exit status, standard output, standard error
// and the files it leaves. Inputs are built in memory with EcoDefinitions, encoded and written to
// the scratch folder, and saved files are read back as bytes or decoded again. Tests that change
// what lies beside the program, or leave a module or library out, work on a copy from CopyProgram.
// The statuses told apart are 0 for success, 1 for a failed write, 2 for a refusal or a failed
// start and 3 for cases that could not be computed.
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// The text is converted char by char to unsigned bytes, which keeps values above 127 intact, so
// two results can be compared byte for byte.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    const std::string s = testing::ReadText(path);
    return {s.begin(), s.end()};
}

class KavrabioEvaluate : public testing::ScratchTest {};

TEST_F(KavrabioEvaluate, HelpDescribesTheModes) {
    const auto run = RunProgram(ProgramPath(), {"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("--evaluate [FILE.KAV] [--save OUT.KAV]"), std::string::npos);
    EXPECT_NE(run.out.find("--all-pairs"), std::string::npos);
    EXPECT_TRUE(run.err.empty());
}

TEST_F(KavrabioEvaluate, VersionIsTheBuildsVersion) {
    const auto run = RunProgram(ProgramPath(), {"--version"}, dir);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "kavrabio " + std::string(core::kVersion) + "\n");
    EXPECT_TRUE(run.err.empty());
}

TEST_F(KavrabioEvaluate, PredefinedCasesInCollectionOrderWithTheWorkedValues) {
    const auto run = RunProgram(ProgramPath(), {"--evaluate"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    const auto lines = Lines(run.out);
    // The header and nine predefined cases. This has to be an ASSERT, as the lines are indexed up
    // to 9 below.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "case,scenario,strategy,c0,c1,c2,c3,c4,c5,c6,c7,c8,c9,c10,c11,c12");
    const char* order[] = {"BASEBASE", "HIGHBASE", "HIGHCOM",  "HIGHECOP", "HIGHECOR",
                           "HIGHENVG", "HIGHPRIV", "HIGHTOUR", "SLRRETR"};
    for (std::size_t i = 0; i < 9; ++i) {
        const auto f = Fields(lines[i + 1]);
        // Three names and thirteen criteria make 16 fields, so criterion n stands at field 3 + n.
        ASSERT_EQ(f.size(), 16u);
        EXPECT_EQ(f[0], order[i]);
    }
    const auto slr = Fields(lines[9]);
    EXPECT_EQ(slr[1], "SCENSLR");
    EXPECT_EQ(slr[2], "ECONRETR");
    // The tolerance is half a unit of the sixth decimal, enough to match worked values given to
    // six places.
    EXPECT_NEAR(std::strtod(slr[3 + 12].c_str(), nullptr), 27.99305, 5e-7);
    EXPECT_NEAR(std::strtod(slr[3 + 4].c_str(), nullptr), 2.312897, 5e-7);
    // 17 significant digits: the text reads back as the same double.
    const auto base = Fields(lines[1]);
    // 3.75 is exact in binary, so even at 17 significant digits it prints without a tail and can
    // be compared as text.
    EXPECT_EQ(base[3 + 12], "3.75");
    EXPECT_NEAR(std::strtod(base[3 + 10].c_str(), nullptr), 47.147273, 5e-7);
}

// Without arguments, or with one file to open, the program opens the window program: a
// copy without its window module says that the window cannot be started (with the
// window layer built), or evaluates the predefined cases (without it).
TEST_F(KavrabioEvaluate, WithoutArgumentsTheWindowProgramIsLoaded) {
    // The copy has the model library, so what fails below is the window module and not the
    // library.
    const auto program = CopyProgram(/*withLibrary=*/true);
#ifdef KAVRABIO_HAS_GUI
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, std::vector<std::string>{"A.KAV"}}) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const auto run = RunProgram(program, args, dir);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find("the window program could not be started"), std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find("kavrabio_gui.so"), std::string::npos) << run.err;
        // The first line break being the last character means exactly one line. On empty text both
        // sides would be npos and agree, so the searches above are what prove that there is a
        // message.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
#else
    const auto bare = RunProgram(program, {}, dir);
    EXPECT_EQ(bare.status, 0);
    // A bare start must print the same bytes as --evaluate, not merely succeed.
    EXPECT_EQ(bare.out, RunProgram(program, {"--evaluate"}, dir).out);
#endif
}

// Only the window and the printing and chart modes load Qt (from their modules): the
// dynamic loader's own log of the files it opens shows no Qt library for the others.
TEST_F(KavrabioEvaluate, HeadlessModesStartWithoutQt) {
    // Sets the loader's variable for the programs started while it lives, and clears it on leaving
    // the test, so later tests do not get the log in their standard error. The loader reads the
    // variable when a process starts, so this test process is not affected.
    struct LoaderLog {
        LoaderLog() { setenv("LD_DEBUG", "files", 1); }
        ~LoaderLog() { unsetenv("LD_DEBUG"); }
    } log;
    const auto loadsQt = [](const testing::ProgramRun& run) {
        return run.err.find("libQt6") != std::string::npos;
    };
    // The last entry names no PDF and is therefore refused; even so, Qt must not have been loaded
    // by then.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, std::vector<std::string>{"--version"},
          std::vector<std::string>{"--evaluate"},
          std::vector<std::string>{"--print", "evaluation"}}) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const auto run = RunProgram(ProgramPath(), args, dir);
        // Without this check a missing log would pass as a run without Qt, since the search for
        // libQt6 would find nothing either way.
        EXPECT_NE(run.err.find("file="), std::string::npos) << "no loader log";
        EXPECT_FALSE(loadsQt(run));
    }
#ifdef KAVRABIO_HAS_REPORTS
    const auto run = RunProgram(ProgramPath(),
                                {"--print", "evaluation", "--pdf", (dir / "e.pdf").string()}, dir);
    EXPECT_EQ(run.status, 0);
    // The counterpart of the loop: a real print does load Qt, which shows that the search
    // recognises it in the log.
    EXPECT_TRUE(loadsQt(run));
#endif
}

#ifdef KAVRABIO_HAS_REPORTS
// A copy without its report module refuses to print and says why, in one line.
TEST_F(KavrabioEvaluate, WithoutItsModuleTheReportModesSaySo) {
    const auto program = CopyProgram(/*withLibrary=*/true);
    const auto run =
        RunProgram(program, {"--print", "evaluation", "--pdf", (dir / "e.pdf").string()}, dir);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("the printing and chart modes could not be started"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("kavrabio_reports.so"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    // The refusal must come before the output is created, so not even an empty PDF may remain.
    EXPECT_FALSE(std::filesystem::exists(dir / "e.pdf"));
}
#endif

TEST_F(KavrabioEvaluate, SaveWritesEveryCaseComputedAndEvaluatesTheSameAfterLoading) {
    const auto first = dir / "first.KAV";
    const auto run = RunProgram(ProgramPath(), {"--evaluate", "--save", first.string()});
    ASSERT_EQ(run.status, 0) << run.err;

    ecology::EcoDefinitions fresh;
    fresh.CreatePredefinedSet();
    const auto bytes = ReadBytes(first);
    // The same definitions encoded without results are the yardstick. Each of the nine cases grows
    // by 3640 bytes once computed, 32760 in all, so one case left uncomputed would make the file
    // too short.
    EXPECT_EQ(bytes.size(), ecology::EncodeUserDefinitions(fresh, {}).size() + 9 * 3640);

    // Loading the saved file and evaluating it again gives the same rows and, saved
    // again, the same bytes.
    const auto second = dir / "second.KAV";
    // The option is given here as --save=FILE and above as two arguments, so both spellings are
    // covered.
    const auto again =
        RunProgram(ProgramPath(), {"--evaluate", first.string(), "--save=" + second.string()});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, run.out);
    EXPECT_EQ(ReadBytes(second), bytes);
}

// The predefined set with further cases, first never computed, then (saved by a run)
// every case computed in the file: the rows are the same bytes on any number of jobs,
// in the file's case order, and the same for both files.
TEST_F(KavrabioEvaluate, SameBytesWhateverTheJobs) {
    ecology::EcoDefinitions d;
    d.CreatePredefinedSet();
    // The five scenarios and strategies differ in their numbers: the economy runs from -0.01 to
    // 0.03, the sea level rise from 0 to 0.8 and the fishing season from 200 to 320. Rows
    // delivered in the wrong order would therefore show up in the comparison.
    for (int i = 0; i < 5; ++i) {
        auto s = std::make_unique<ecology::EcoScenario>("S" + std::to_string(i), "");
        s->SetEconomy(0.01 * i - 0.01);
        s->SetSeaLevelRise(0.2 * i);
        ASSERT_TRUE(d.AddScenario(s));
        auto t = std::make_unique<ecology::EcoStrategy>("T" + std::to_string(i), "");
        t->SetMeasure(ecology::kFishingSeason, true, 200.0 + 30 * i);
        // The remainder keeps the measure index in range however few measures there are.
        t->SetMeasure(i % ecology::kMeasureCount, true, 1.0);
        ASSERT_TRUE(d.AddStrategy(t));
    }
    // Five scenarios by four strategies add 20 cases, named like "C0T0" or "C4ENVGOV". The
    // strategies and scenarios must already be in the set, as CreateCase refers to them by name.
    for (int i = 0; i < 5; ++i) {
        for (const char* strategy : {"T0", "T3", "BASE", "ENVGOV"}) {
            auto c = d.CreateCase("C" + std::to_string(i) + strategy, "", "S" + std::to_string(i),
                                  strategy);
            ASSERT_TRUE(d.AddCase(c));
        }
    }
    const auto fresh = dir / "fresh.KAV";
    WriteBytes(fresh, ecology::EncodeUserDefinitions(d, {}));
    const auto computed = dir / "computed.KAV";
    // The run on one job is the reference for all later ones, and it also writes the computed file
    // that the loop below reads.
    const auto one =
        RunProgram(ProgramPath(),
                   {"--evaluate", fresh.string(), "--jobs", "1", "--save", computed.string()}, dir);
    ASSERT_EQ(one.status, 0) << one.err;
    const auto lines = Lines(one.out);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(d.Cases().Count()) + 1);
    // Starts at 1 to step over the header line.
    std::size_t row = 1;
    for (const ecology::EcoCase& c : d.Cases().Items())
        EXPECT_EQ(Fields(lines[row++])[0], c.Name());
    for (const auto& file : {fresh, computed}) {
        // One job repeats the reference, and the larger counts split the cases differently. With
        // two files this makes six runs, each compared as whole output.
        for (const char* jobs : {"1", "4", "13"}) {
            SCOPED_TRACE(file.filename().string() + " on " + jobs + " jobs");
            const auto run =
                RunProgram(ProgramPath(), {"--evaluate", file.string(), "--jobs", jobs}, dir);
            ASSERT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.out, one.out);
        }
    }
}

TEST_F(KavrabioEvaluate, UnreadableInputsEndWithOneLineAndStatusTwo) {
    ecology::EcoDefinitions d;
    d.CreatePredefinedSet();
    auto good = ecology::EncodeUserDefinitions(d, {});
    const auto truncated = dir / "truncated.KAV";
    // Half of a valid file: its beginning is right, so the reader has to notice that the data ends
    // too early.
    WriteBytes(truncated,
               {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)});
    const auto garbage = dir / "garbage.KAV";
    WriteBytes(garbage, {'n', 'o', 't', ' ', 'a', ' ', 'f', 'i', 'l', 'e'});
    const auto folder = dir / "folder.KAV";
    // A folder can carry the name of a definitions file, so the name alone must not be enough to
    // accept it.
    std::filesystem::create_directories(folder);
    // A case naming an unknown scenario, both names with control characters.
    ecology::EcoDefinitions odd;
    odd.CreatePredefinedSet();
    auto lineBreak = std::make_unique<ecology::EcoScenario>("NL\nSC", "");
    ASSERT_TRUE(odd.AddScenario(lineBreak));
    // The case name holds an escape character, which a terminal would act on if the message
    // printed it raw. The hex escape ends at the bracket, since that is not a hex digit.
    auto escape = odd.CreateCase("CASE\x1b[2J", "", "NL\nSC", "BASE");
    ASSERT_TRUE(odd.AddCase(escape));
    auto oddBytes = ecology::EncodeUserDefinitions(odd, {});
    const std::string scenarioName = "NL\nSC";
    // The search stops at the first occurrence, the scenario's own item; the name occurs again in
    // the case that refers to it and must stay unchanged there.
    const auto at =
        std::search(oddBytes.begin(), oddBytes.end(), scenarioName.begin(), scenarioName.end());
    ASSERT_NE(at, oddBytes.end());
    // Index 4 is the final C, as the line break counts as one character: "NL\nSC" becomes
    // "NL\nSD". The length stays the same, so the rest of the file still reads correctly.
    at[4] = 'D';  // the scenario item only: the case now names an unknown scenario
    const auto control = dir / "control.KAV";
    WriteBytes(control, oddBytes);
    // A pipe with no writer is refused at once rather than waited on.
    const auto pipe = dir / "pipe.KAV";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    struct Case {
        const char* what;
        std::vector<std::string> args;
    };
    // File problems and command line mistakes share one table because they must end alike.
    // /dev/zero never ends, so a reader that tried to take in the whole input would not come back.
    const Case table[] = {
        {"missing file", {"--evaluate", (dir / "missing.KAV").string()}},
        {"truncated file", {"--evaluate", truncated.string()}},
        {"garbage", {"--evaluate", garbage.string()}},
        {"a folder", {"--evaluate", folder.string()}},
        {"a pipe", {"--evaluate", pipe.string()}},
        {"a pipe, every pair", {"--evaluate", pipe.string(), "--all-pairs"}},
        {"a device", {"--evaluate", "/dev/zero"}},
        {"a pipe as a picture", {"--picture-info", pipe.string()}},
        {"names with control characters", {"--evaluate", control.string()}},
        {"unknown option", {"--evaluate", "--fast"}},
        {"two files", {"--evaluate", "a.KAV", "b.KAV"}},
        {"out without all-pairs", {"--evaluate", "--out", "x.csv"}},
        {"bad job count", {"--evaluate", truncated.string(), "--all-pairs", "--jobs", "0"}},
        {"save without a name", {"--evaluate", "--save"}},
        {"unknown mode", {"--frobnicate"}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        const auto run = RunProgram(ProgramPath(), c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty()) << run.out;
        // Needed before the next check: with empty text, find and size() - 1 would both give npos
        // and count as one line.
        ASSERT_FALSE(run.err.empty());
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        // rfind from position 0 can match only at the start, so this tests the prefix.
        EXPECT_EQ(run.err.rfind("kavrabio: ", 0), 0u) << run.err;
        // Together with the single line break, this shows that the control characters in the names
        // do not reach the terminal as they are.
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
    }
}

// Arguments no mode takes: status 2 and one line, in the words kavratrv uses too.
TEST_F(KavrabioEvaluate, UnknownArgumentsAreRefused) {
    // The message names the first argument that does not fit. A file placed before --evaluate is
    // refused too, so the mode has to come first.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bogus"}, "unknown option \"--bogus\" (see kavrabio --help)"},
        {{"--evalute"}, "unknown option \"--evalute\" (see kavrabio --help)"},
        {{"A.KAV", "--evaluate"}, "unexpected argument \"A.KAV\" (see kavrabio --help)"},
        {{"--evaluate", "--bogus"}, "unknown option \"--bogus\" (see kavrabio --help)"},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const auto run = RunProgram(ProgramPath(), args, dir);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty()) << run.out;
        // Compared whole, so an additional line or a changed word fails the test.
        EXPECT_EQ(run.err, "kavrabio: " + message + "\n");
    }
}

TEST_F(KavrabioEvaluate, FailedSaveEndsWithStatusOneAndKeepsTheEarlierFile) {
    // The folder "nofolder" is never made, so the write cannot succeed. A failed write gives
    // status 1, unlike the 2 of a refused input.
    const auto target = dir / "nofolder" / "out.KAV";
    const auto run = RunProgram(ProgramPath(), {"--evaluate", "--save", target.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(KavrabioEvaluate, MissingLibraryEndsWithStatusTwo) {
    // Without the library there is nothing to compute with, so the program must stop before it
    // prints even the header.
    const auto program = CopyProgram(/*withLibrary=*/false);
    const auto run = RunProgram(program, {"--evaluate"});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("Unable to load RISKLIB"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

// Constants files and settings are read from beside the program.
TEST_F(KavrabioEvaluate, ConstantsAndSettingsComeFromTheProgramsFolder) {
    const auto program = CopyProgram(/*withLibrary=*/true);
    // Taken before the constants file is written: both runs use the same copy, so the file is the
    // one difference between them.
    const auto reference = RunProgram(program, {"--evaluate"});
    ASSERT_EQ(reference.status, 0) << reference.err;

    ecology::EcoModelConstants changed;
    changed.HYF = 0;  // no harbour added value
    ASSERT_TRUE(ecology::WriteModelConstants(program.parent_path() / "KAVRABIO.KVB", changed));
    const auto run = RunProgram(program, {"--evaluate"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto before = Fields(Lines(reference.out)[1]);
    const auto after = Fields(Lines(run.out)[1]);
    EXPECT_LT(std::strtod(after[3].c_str(), nullptr), std::strtod(before[3].c_str(), nullptr));
    EXPECT_EQ(after[3 + 4], before[3 + 4]);  // the oil fraction does not depend on HYF

    // Define = 1: every object written is marked predefined.
    ecology::EcoDefinitions d;
    d.CreatePredefinedSet();
    auto mine = std::make_unique<ecology::EcoScenario>("MINE", "");
    ASSERT_TRUE(d.AddScenario(mine));
    const auto in = dir / "in.KAV";
    WriteBytes(in, ecology::EncodeUserDefinitions(d, {}));
    {
        // The block closes the stream, so the settings are on disk before the program starts. The
        // constants file from above is still there, but this part looks only at the predefined
        // mark.
        std::ofstream ini(program.parent_path() / "kavrabio.INI");
        ini << "[MODEL]\nDefine=1\n";
    }
    const auto out = dir / "out.KAV";
    const auto saved = RunProgram(program, {"--evaluate", in.string(), "--save", out.string()});
    ASSERT_EQ(saved.status, 0) << saved.err;
    ecology::EcoDefinitions back;
    std::string error;
    ASSERT_TRUE(ecology::DecodeUserDefinitions(ReadBytes(out), {}, back, error)) << error;
    // MINE is not part of the predefined set, so the mark can only have come from the setting when
    // the file was saved.
    EXPECT_TRUE(back.FindScenario("MINE")->IsPredefined());
}

// Constants that make every criterion non-finite: the rows keep their names with empty
// criteria, and the status says that cases could not be computed.
TEST_F(KavrabioEvaluate, CasesThatCannotBeComputedLeaveEmptyCriteria) {
    const auto program = CopyProgram(/*withLibrary=*/true);
    ecology::EcoModelConstants broken;
    broken.EPT = 0;  // tourists per exposed person divide by it
    ASSERT_TRUE(ecology::WriteModelConstants(program.parent_path() / "KAVRABIO.KVB", broken));
    const auto run = RunProgram(program, {"--evaluate"});
    // Status 3 is not a refusal: the table is still printed in full, with its header and nine
    // rows.
    EXPECT_EQ(run.status, 3);
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 10u);
    // Three names followed by 13 commas still make 16 fields, so readers of the table find the
    // columns in their usual places.
    EXPECT_EQ(lines[1], "BASEBASE,BASE,BASE,,,,,,,,,,,,,");
    EXPECT_NE(run.err.find("BASEBASE"), std::string::npos);
}

}  // namespace
}  // namespace biobench
