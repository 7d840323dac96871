#include "common/cli/command_line.h"

#include <gtest/gtest.h>

namespace cli {
namespace {

const CommandLineTexts kTexts{"prog", "input file"};

TEST(CommandLine, OptionsInEitherSpelling) {
    struct Case {
        std::vector<std::string> args;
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
        const ParsedCommandLine p = ParseCommandLine(c.args, kTexts);
        ASSERT_TRUE(p.headless);
        ASSERT_TRUE(p.options) << p.error;
        EXPECT_EQ(p.options->mode, HeadlessOptions::Mode::kEvaluate);
        EXPECT_EQ(p.options->input, c.input);
        EXPECT_EQ(p.options->save, c.save);
        EXPECT_EQ(p.options->out, c.out);
        EXPECT_EQ(p.options->allPairs, c.allPairs);
        EXPECT_EQ(p.options->jobs, c.jobs);
    }
}

TEST(CommandLine, HelpAndWhatIsLeftToTheProgram) {
    for (const char* help : {"--help", "-h"}) {
        const ParsedCommandLine p = ParseCommandLine({help}, kTexts);
        ASSERT_TRUE(p.headless && p.options);
        EXPECT_EQ(p.options->mode, HeadlessOptions::Mode::kHelp);
    }
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"FILE.TRV"}, {"-x"}, {"--save", "x"}}) {
        SCOPED_TRACE(testing::PrintToString(args));
        const ParsedCommandLine p = ParseCommandLine(args, kTexts);
        EXPECT_FALSE(p.headless);
        EXPECT_FALSE(p.options);
        EXPECT_EQ(p.error, "");
    }
}

TEST(CommandLine, ErrorsNameTheProblem) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--help", "x"}, "--help takes no further arguments"},
        {{"--evaluate", "--help"}, "--help cannot be combined with --evaluate"},
        {{"--evaluate", "-h"}, "--help cannot be combined with --evaluate"},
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
        {{"--evaluate", "--saved"}, "unknown option \"--saved\" (see prog --help)"},
        {{"--evaluate", "a", "b"}, "only one input file can be evaluated, got \"a\" and \"b\""},
        {{"--evaluate", "--out", "p.csv"}, "--out needs --all-pairs"},
        {{"--evaluate", "--all-pairs", "--save", "B"},
         "--save cannot be combined with --all-pairs"},
    };
    for (const auto& [args, error] : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const ParsedCommandLine p = ParseCommandLine(args, kTexts);
        EXPECT_TRUE(p.headless);
        EXPECT_FALSE(p.options);
        EXPECT_EQ(p.error, error);
    }
}

}  // namespace
}  // namespace cli
