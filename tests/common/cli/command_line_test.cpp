/*
 * Checks how a list of arguments becomes a window start, a headless run or an error. The tests go
 * through Parse and read the result in one of three states: headless with options, headless with
 * an error and no options, or not headless with an optional file for the window. Error texts are
 * compared whole, so rewording a message in the parser means changing the tables here too.
 */
#include "common/cli/command_line.h"

#include <gtest/gtest.h>

namespace cli {
namespace {

// The first text appears in the expected hints as "(see prog --help)", so the tables below depend
// on it.
const CommandLineTexts kTexts{"prog", "input file"};

// The arguments come without the program's own name: the first element is already the first real
// argument. Tests that don't care about the window get one that takes a file.
ParsedCommandLine Parse(const std::vector<std::string>& args,
                        WindowArguments window = WindowArguments::kOneFile) {
    return ParseCommandLine(args, kTexts, window);
}

// A value may follow its option as the next argument or after an equals sign. Only the first
// equals sign separates, so --out=x=y gives the value x=y. The input may stand before or after the
// options, and 1024 jobs, the upper limit, is still accepted.
TEST(CommandLine, OptionsInEitherSpelling) {
    struct Case {
        std::vector<std::string> args;
        // An empty optional means that the option must be reported as absent, which differs from
        // an empty string.
        std::optional<std::string> input, save, out;
        bool allPairs;
        std::optional<unsigned> jobs;
    };
    const Case cases[] = {
        {{"--evaluate"}, {}, {}, {}, false, {}},
        {{"--evaluate", "A.TRV", "--save", "B.TRV"}, "A.TRV", "B.TRV", {}, false, {}},
        {{"--evaluate", "A.TRV", "--jobs", "2"}, "A.TRV", {}, {}, false, 2},
        {{"--evaluate", "--save=B", "A"}, "A", "B", {}, false, {}},
        {{"--evaluate", "--all-pairs", "--jobs", "3", "--out", "p.csv"}, {}, {}, "p.csv", true, 3},
        {{"--evaluate", "A", "--all-pairs", "--jobs=1024", "--out=x=y"},
         "A",
         {},
         "x=y",
         true,
         1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const ParsedCommandLine p = Parse(c.args);
        ASSERT_TRUE(p.headless);
        // Stops the test before the dereferences below when parsing failed, and prints the
        // parser's own error as the reason.
        ASSERT_TRUE(p.options) << p.error;
        EXPECT_EQ(p.options->mode, HeadlessOptions::Mode::kEvaluate);
        EXPECT_EQ(p.options->input, c.input);
        EXPECT_EQ(p.options->save, c.save);
        EXPECT_EQ(p.options->out, c.out);
        EXPECT_EQ(p.options->allPairs, c.allPairs);
        EXPECT_EQ(p.options->jobs, c.jobs);
    }
}

TEST(CommandLine, HelpVersionAndTheWindowsFile) {
    for (const char* help : {"--help", "-h"}) {
        const ParsedCommandLine p = Parse({help});
        ASSERT_TRUE(p.headless && p.options);
        EXPECT_EQ(p.options->mode, HeadlessOptions::Mode::kHelp);
    }
    const ParsedCommandLine version = Parse({"--version"});
    ASSERT_TRUE(version.headless && version.options);
    EXPECT_EQ(version.options->mode, HeadlessOptions::Mode::kVersion);
    // Arguments paired with the file the window should open. No argument still starts the window,
    // just without a file, and a lone dash counts as a file name although it begins like an
    // option.
    const std::pair<std::vector<std::string>, std::optional<std::string>> windows[] = {
        {{}, std::nullopt},
        {{"FILE.TRV"}, "FILE.TRV"},
        {{"dir/with space.TRV"}, "dir/with space.TRV"},
        {{"-"}, "-"},
    };
    for (const auto& [args, file] : windows) {
        SCOPED_TRACE(testing::PrintToString(args));
        const ParsedCommandLine p = Parse(args);
        EXPECT_FALSE(p.headless);
        EXPECT_FALSE(p.options);
        EXPECT_EQ(p.file, file);
        EXPECT_EQ(p.error, "");
    }
    // A program whose window takes no file: only no arguments at all start it.
    const ParsedCommandLine none = Parse({}, WindowArguments::kNone);
    EXPECT_FALSE(none.headless);
    EXPECT_EQ(none.error, "");
}

// Arguments no mode takes are refused, with the same words whatever the mode.
TEST(CommandLine, UnknownArgumentsAreRefused) {
    struct Case {
        std::vector<std::string> args;
        WindowArguments window;
        std::string error;
    };
    // The options of a mode are known only once the mode has come first, so --save on its own is
    // an unknown option. A mode word after a file is recognised but misplaced, and gets a message
    // of its own. An empty argument is refused instead of being taken as a file name, and --saved
    // does not pass as a longer --save.
    const Case cases[] = {
        {{"--bogus"}, WindowArguments::kOneFile, "unknown option \"--bogus\" (see prog --help)"},
        {{"-x"}, WindowArguments::kOneFile, "unknown option \"-x\" (see prog --help)"},
        {{"--evalute"},
         WindowArguments::kOneFile,
         "unknown option \"--evalute\" (see prog --help)"},
        {{"--save", "x"}, WindowArguments::kOneFile, "unknown option \"--save\" (see prog --help)"},
        {{"A.TRV", "--bogus"},
         WindowArguments::kOneFile,
         "unknown option \"--bogus\" (see prog --help)"},
        {{"A.TRV", "B.TRV"},
         WindowArguments::kOneFile,
         "unexpected argument \"B.TRV\" (see prog --help)"},
        {{""}, WindowArguments::kOneFile, "unexpected argument \"\" (see prog --help)"},
        {{"A.TRV", "--evaluate"},
         WindowArguments::kOneFile,
         "--evaluate must be the first argument"},
        {{"A.TRV", "-h"}, WindowArguments::kOneFile, "-h must be the first argument"},
        {{"A.TRV", "--version"}, WindowArguments::kOneFile, "--version must be the first argument"},
        {{"A.KAV"}, WindowArguments::kNone, "unexpected argument \"A.KAV\" (see prog --help)"},
        {{"--frobnicate"},
         WindowArguments::kNone,
         "unknown option \"--frobnicate\" (see prog --help)"},
        {{"--evaluate", "--saved"},
         WindowArguments::kNone,
         "unknown option \"--saved\" (see prog --help)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const ParsedCommandLine p = Parse(c.args, c.window);
        // A refused command line counts as headless too, so headless alone does not promise
        // options: callers must test options before using them.
        EXPECT_TRUE(p.headless);
        EXPECT_FALSE(p.options);
        EXPECT_FALSE(p.file);
        EXPECT_EQ(p.error, c.error);
    }
}

// These arguments are known but wrongly used or combined. An empty value counts as a missing one,
// whether written --save= or as an empty argument after --jobs. The argument after --jobs is taken
// as its value even when it starts with a dash, so -1 is reported as a bad number and not as an
// unknown option. The number must fill the whole argument: 2x is refused, as are 0 and 1025, just
// outside the limits. The short -h is reported under its long name.
TEST(CommandLine, ErrorsNameTheProblem) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--help", "x"}, "--help takes no further arguments"},
        {{"--evaluate", "--help"}, "--help cannot be combined with --evaluate"},
        {{"--evaluate", "-h"}, "--help cannot be combined with --evaluate"},
        {{"--version", "x"}, "--version takes no further arguments"},
        {{"--evaluate", "--version"}, "--version cannot be combined with --evaluate"},
        {{"--evaluate", "--save"}, "--save needs a file name"},
        {{"--evaluate", "--save="}, "--save needs a file name"},
        {{"--evaluate", "--all-pairs", "--out"}, "--out needs a file name"},
        {{"--evaluate", "--all-pairs", "--jobs"}, "--jobs needs a number"},
        {{"--evaluate", "--all-pairs", "--jobs", ""}, "--jobs needs a number"},
        {{"--evaluate", "--all-pairs", "--jobs", "0"},
         "--jobs needs a whole number from 1 to 1024, not \"0\""},
        {{"--evaluate", "--all-pairs", "--jobs=1025"},
         "--jobs needs a whole number from 1 to 1024, not \"1025\""},
        {{"--evaluate", "--all-pairs", "--jobs", "2x"},
         "--jobs needs a whole number from 1 to 1024, not \"2x\""},
        {{"--evaluate", "--all-pairs", "--jobs", "-1"},
         "--jobs needs a whole number from 1 to 1024, not \"-1\""},
        {{"--evaluate", "a", "b"}, "only one input file can be evaluated, got \"a\" and \"b\""},
        {{"--evaluate", "--out", "p.csv"}, "--out needs --all-pairs"},
        {{"--evaluate", "--all-pairs", "--save", "B"},
         "--save cannot be combined with --all-pairs"},
        {{"--evaluate", "--xlsx"}, "--xlsx needs a file name"},
        {{"--evaluate", "--all-pairs", "--xlsx", "B.xlsx"},
         "--xlsx cannot be combined with --all-pairs"},
    };
    for (const auto& [args, error] : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        // Parsed with the default window, which takes one file; the second input is still refused
        // after --evaluate, with a message naming both.
        const ParsedCommandLine p = Parse(args);
        EXPECT_TRUE(p.headless);
        EXPECT_FALSE(p.options);
        EXPECT_EQ(p.error, error);
    }
}

}  // namespace
}  // namespace cli
