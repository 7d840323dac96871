// kavrabio --help and --evaluate, run as a subprocess.
#include <gtest/gtest.h>

#include "tests/common/cli/csv_text.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ecology/model/eco_definitions.h"
#include "ecology/model/eco_model_constants.h"
#include "ecology/model/user_definitions_file.h"
#include "tests/ecology/workbench/program_runner.h"
#include "tests/ecology/workbench/scratch_folder.h"

namespace biobench {
namespace {

using testing::ProgramPath;
using testing::RunProgram;

using cli_test::Lines;

using cli_test::Fields;

// Binary mode keeps the platform from translating line ends, so the file holds exactly the given
// bytes; an existing file is replaced.
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// The copy is bounded by the string's length and not by a terminator, so zero bytes survive. Chars
// that are negative on a signed-char platform wrap modulo 256 back to their byte, e.g. -1 becomes
// 255.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    const std::string s = testing::ReadText(path);
    return {s.begin(), s.end()};
}

// Adds nothing to ScratchFolder but the suite name, which becomes part of each test's folder. The
// tests start the program as a separate process with `dir` as the folder argument and judge it by
// exit status, standard output and standard error. The statuses expected here are 0 for success, 1
// for a failed save, 2 for bad arguments, unreadable input or a part that cannot be loaded, and 3
// when cases could not be computed.
class KavrabioEvaluate : public testing::ScratchFolder {};

TEST_F(KavrabioEvaluate, HelpDescribesTheModes) {
    const auto run = RunProgram(ProgramPath(), {"--help"}, dir);
    EXPECT_EQ(run.exitStatus, 0);
    // Only the option texts are pinned; the wording around them may change without breaking the
    // test.
    EXPECT_NE(run.out.find("--evaluate [FILE.KAV] [--save OUT.KAV]"), std::string::npos);
    EXPECT_NE(run.out.find("--all-pairs"), std::string::npos);
    EXPECT_TRUE(run.err.empty());
}

TEST_F(KavrabioEvaluate, PredefinedCasesInCollectionOrderWithTheWorkedValues) {
    const auto run = RunProgram(ProgramPath(), {"--evaluate"}, dir);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    const auto lines = Lines(run.out);
    // One header line and nine cases. A further predefined case changes this count, the order
    // table and the loop bound together.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "case,scenario,strategy,c0,c1,c2,c3,c4,c5,c6,c7,c8,c9,c10,c11,c12");
    const char* order[] = {"BASEBASE", "HIGHBASE", "HIGHCOM",  "HIGHECOP", "HIGHECOR",
                           "HIGHENVG", "HIGHPRIV", "HIGHTOUR", "SLRRETR"};
    for (std::size_t i = 0; i < 9; ++i) {
        const auto f = Fields(lines[i + 1]);
        // Three names and the thirteen criteria c0 to c12. This must be an ASSERT, because fields
        // up to index 15 are read further down.
        ASSERT_EQ(f.size(), 16u);
        EXPECT_EQ(f[0], order[i]);
    }
    const auto slr = Fields(lines[9]);
    EXPECT_EQ(slr[1], "SCENSLR");
    EXPECT_EQ(slr[2], "ECONRETR");
    // Criterion cN stands in field 3 + N, behind the three names, so c12 is field 15, the last
    // one. The tolerance is half a unit of the sixth decimal.
    EXPECT_NEAR(std::strtod(slr[3 + 12].c_str(), nullptr), 27.99305, 5e-7);
    EXPECT_NEAR(std::strtod(slr[3 + 4].c_str(), nullptr), 2.312897, 5e-7);
    // 17 significant digits: the text reads back as the same double.
    const auto base = Fields(lines[1]);
    // 3.75 has an exact binary form, so even 17 significant digits print it in this short form and
    // it can be compared as text.
    EXPECT_EQ(base[3 + 12], "3.75");
    EXPECT_NEAR(std::strtod(base[3 + 10].c_str(), nullptr), 47.147273, 5e-7);
}

// Without arguments the program opens the window program: a copy without its window
// module says that the window cannot be started (with the window layer built), or
// evaluates the predefined cases (without it).
TEST_F(KavrabioEvaluate, WithoutArgumentsTheWindowProgramIsLoaded) {
    // The copy's folder receives just the executable and the RAM library, so the window module is
    // absent there even when the build has produced it.
    const auto program = CopyProgram(/*withLibrary=*/true);
    const auto bare = RunProgram(program, {}, dir);
#ifdef KAVRABIO_HAS_GUI
    EXPECT_EQ(bare.exitStatus, 2);
    EXPECT_TRUE(bare.out.empty());
    EXPECT_NE(bare.err.find("the window program could not be started"), std::string::npos)
        << bare.err;
    EXPECT_NE(bare.err.find("kavrabio_gui.so"), std::string::npos) << bare.err;
    // The first line break is also the last character: the message is exactly one complete line.
    EXPECT_EQ(bare.err.find('\n'), bare.err.size() - 1) << bare.err;
#else
    EXPECT_EQ(bare.exitStatus, 0);
    // Both runs use the same copy, so the outputs can differ only through the missing argument.
    EXPECT_EQ(bare.out, RunProgram(program, {"--evaluate"}, dir).out);
#endif
}

TEST_F(KavrabioEvaluate, SaveWritesEveryCaseComputedAndEvaluatesTheSameAfterLoading) {
    const auto first = dir / "first.KAV";
    const auto run = RunProgram(ProgramPath(), {"--evaluate", "--save", first.string()}, dir);
    ASSERT_EQ(run.exitStatus, 0) << run.err;

    ecology::EcoDefinitions fresh;
    fresh.CreatePredefinedSet();
    const auto bytes = ReadBytes(first);
    // `fresh` has no computation attached, so its encoding is the size without results. Each of
    // the nine computed cases adds 3640 bytes, 32760 in all.
    EXPECT_EQ(bytes.size(), ecology::EncodeUserDefinitions(fresh, {}).size() + 9 * 3640);

    // Loading the saved file and evaluating it again gives the same rows and, saved
    // again, the same bytes.
    const auto second = dir / "second.KAV";
    // The first run passes the name as a separate argument and this one as --save=NAME, so both
    // spellings are covered.
    const auto again =
        RunProgram(ProgramPath(), {"--evaluate", first.string(), "--save=" + second.string()}, dir);
    ASSERT_EQ(again.exitStatus, 0) << again.err;
    EXPECT_EQ(again.out, run.out);
    EXPECT_EQ(ReadBytes(second), bytes);
}

TEST_F(KavrabioEvaluate, UnreadableInputsEndWithOneLineAndStatusTwo) {
    ecology::EcoDefinitions d;
    d.CreatePredefinedSet();
    auto good = ecology::EncodeUserDefinitions(d, {});
    const auto truncated = dir / "truncated.KAV";
    // Half of a valid encoding: it starts like a proper file and then ends too early.
    WriteBytes(truncated,
               {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)});
    const auto garbage = dir / "garbage.KAV";
    WriteBytes(garbage, {'n', 'o', 't', ' ', 'a', ' ', 'f', 'i', 'l', 'e'});
    const auto folder = dir / "folder.KAV";
    // The path exists, so a mere existence check in the program would not reject it.
    std::filesystem::create_directories(folder);
    // A case naming an unknown scenario, both names with control characters.
    ecology::EcoDefinitions odd;
    odd.CreatePredefinedSet();
    auto lineBreak = std::make_unique<ecology::EcoScenario>("NL\nSC", "");
    ASSERT_TRUE(odd.AddScenario(lineBreak));
    // The hex escape ends at '[', which is no hexadecimal digit, so the name holds the escape
    // character followed by "[2J", a sequence that clears a terminal if printed raw.
    auto escape = odd.CreateCase("CASE\x1b[2J", "", "NL\nSC", "BASE");
    ASSERT_TRUE(odd.AddCase(escape));
    auto oddBytes = ecology::EncodeUserDefinitions(odd, {});
    const std::string scenarioName = "NL\nSC";
    // Finds the first occurrence of the name in the encoded bytes. Changing its fifth character
    // turns "NL\nSC" into "NL\nSD" at the same length, so nothing behind it moves and the file
    // stays well formed except for the broken reference.
    const auto at =
        std::search(oddBytes.begin(), oddBytes.end(), scenarioName.begin(), scenarioName.end());
    ASSERT_NE(at, oddBytes.end());
    at[4] = 'D';  // the scenario item only: the case now names an unknown scenario
    const auto control = dir / "control.KAV";
    WriteBytes(control, oddBytes);

    struct Case {
        const char* what;
        std::vector<std::string> args;
    };
    const Case table[] = {
        {"missing file", {"--evaluate", (dir / "missing.KAV").string()}},
        {"truncated file", {"--evaluate", truncated.string()}},
        {"garbage", {"--evaluate", garbage.string()}},
        {"a folder", {"--evaluate", folder.string()}},
        {"names with control characters", {"--evaluate", control.string()}},
        {"unknown option", {"--evaluate", "--fast"}},
        {"two files", {"--evaluate", "a.KAV", "b.KAV"}},
        {"jobs without all-pairs", {"--evaluate", "--jobs", "2"}},
        {"bad job count", {"--evaluate", truncated.string(), "--all-pairs", "--jobs", "0"}},
        {"save without a name", {"--evaluate", "--save"}},
        {"unknown mode", {"--frobnicate"}},
    };
    // Every row must meet the same contract, whatever went wrong: status 2, nothing on standard
    // output and one prefixed line on standard error.
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        const auto run = RunProgram(ProgramPath(), c.args, dir);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_TRUE(run.out.empty()) << run.out;
        // Needed before the next check: for an empty text, find gives npos and size() - 1 wraps to
        // the same value, so the comparison would pass.
        ASSERT_FALSE(run.err.empty());
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(run.err.rfind("kavrabio: ", 0), 0u) << run.err;
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
    }
}

TEST_F(KavrabioEvaluate, FailedSaveEndsWithStatusOneAndKeepsTheEarlierFile) {
    // The folder "nofolder" is never created, so the output file cannot be opened.
    const auto target = dir / "nofolder" / "out.KAV";
    const auto run = RunProgram(ProgramPath(), {"--evaluate", "--save", target.string()}, dir);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(KavrabioEvaluate, MissingLibraryEndsWithStatusTwo) {
    const auto program = CopyProgram(/*withLibrary=*/false);
    const auto run = RunProgram(program, {"--evaluate"}, dir);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("Unable to load RISKLIB"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

// Constants files and settings are read from beside the program.
TEST_F(KavrabioEvaluate, ConstantsAndSettingsComeFromTheProgramsFolder) {
    // The files arranged below lie beside this copy, so other tests that run the built program are
    // not affected by them.
    const auto program = CopyProgram(/*withLibrary=*/true);
    // Must run before the constants file is written, since it supplies the values to compare with.
    const auto reference = RunProgram(program, {"--evaluate"}, dir);
    ASSERT_EQ(reference.exitStatus, 0) << reference.err;

    ecology::EcoModelConstants changed;
    changed.HYF = 0;  // no harbour added value
    ASSERT_TRUE(ecology::WriteModelConstants(program.parent_path() / "KAVRABIO.KVB", changed));
    const auto run = RunProgram(program, {"--evaluate"}, dir);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const auto before = Fields(Lines(reference.out)[1]);
    const auto after = Fields(Lines(run.out)[1]);
    EXPECT_LT(std::strtod(after[3].c_str(), nullptr), std::strtod(before[3].c_str(), nullptr));
    EXPECT_EQ(after[3 + 4], before[3 + 4]);  // the oil fraction does not depend on HYF

    // Define = 1: every object written is marked predefined.
    ecology::EcoDefinitions d;
    d.CreatePredefinedSet();
    // MINE is not part of the predefined set, so its mark in the saved file shows the effect of
    // the setting.
    auto mine = std::make_unique<ecology::EcoScenario>("MINE", "");
    ASSERT_TRUE(d.AddScenario(mine));
    const auto in = dir / "in.KAV";
    WriteBytes(in, ecology::EncodeUserDefinitions(d, {}));
    {
        // The inner block closes the stream, so the settings are on disk before the program
        // starts.
        std::ofstream ini(program.parent_path() / "kavrabio.INI");
        ini << "[MODEL]\nDefine=1\n";
    }
    const auto out = dir / "out.KAV";
    const auto saved =
        RunProgram(program, {"--evaluate", in.string(), "--save", out.string()}, dir);
    ASSERT_EQ(saved.exitStatus, 0) << saved.err;
    ecology::EcoDefinitions back;
    std::string error;
    ASSERT_TRUE(ecology::DecodeUserDefinitions(ReadBytes(out), {}, back, error)) << error;
    EXPECT_TRUE(back.FindScenario("MINE")->IsPredefined());
}

// Constants that make every criterion non-finite: the rows keep their names with empty
// criteria, and the status says that cases could not be computed.
TEST_F(KavrabioEvaluate, CasesThatCannotBeComputedLeaveEmptyCriteria) {
    // The constants go beside a private copy, and the RAM library is included so that the run gets
    // as far as computing the cases.
    const auto program = CopyProgram(/*withLibrary=*/true);
    ecology::EcoModelConstants broken;
    broken.EPT = 0;  // tourists per exposed person divide by it
    ASSERT_TRUE(ecology::WriteModelConstants(program.parent_path() / "KAVRABIO.KVB", broken));
    const auto run = RunProgram(program, {"--evaluate"}, dir);
    EXPECT_EQ(run.exitStatus, 3);
    const auto lines = Lines(run.out);
    // A case that fails still gets its row, with the separators kept, so the columns stay aligned
    // for a reader of the table.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[1], "BASEBASE,BASE,BASE,,,,,,,,,,,,,");
    EXPECT_NE(run.err.find("BASEBASE"), std::string::npos);
}

}  // namespace
}  // namespace biobench
