// The printing and chart modes run as a user runs them, the output read back: the PDF
// reports with pdfinfo and pdftotext, the charts as PNG files and charts.csv.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/ecology/headless/kavrabio_test.h"

namespace biobench::testing {
namespace {

// Standard output of a shell command.
std::string Shell(const std::string& command) {
    // The output goes through a file in a scratch folder of its own, so it never mixes with the
    // files a test checks.
    const test_support::ScratchFolder out("shell");
    const std::string file = (out / "out.txt").string();
    // A command that fails or is not installed gives an empty string, and its error text is
    // dropped. Callers put paths in single quotes, so a path must not contain one.
    if (std::system((command + " > '" + file + "' 2>/dev/null").c_str()) != 0)
        return {};
    return ReadText(file);
}

// Gives -1 when pdfinfo fails or prints no page count, so a missing PDF can never look like one
// with pages.
int Pages(const std::filesystem::path& pdf) {
    std::smatch m;
    // Must be a named string: the match keeps positions inside it, which are read after the
    // search.
    const std::string info = Shell("pdfinfo '" + pdf.string() + "'");
    const std::regex pages("Pages:\\s+(\\d+)");
    return std::regex_search(info, m, pages) ? std::stoi(m[1]) : -1;
}

std::string Text(const std::filesystem::path& pdf) {
    // The layout option keeps a row's label and its values on one line, which the expressions in
    // the tests rely on. The final dash sends the text to standard output.
    return Shell("pdftotext -layout '" + pdf.string() + "' -");
}

using KavrabioPrintTest = ScratchTest;

TEST_F(KavrabioPrintTest, EvaluationReportOfThePredefinedSet) {
    const auto pdf = dir / "evaluation.pdf";
    const ProgramRun run =
        RunProgram(ProgramPath(), {"--print", "evaluation", "--pdf", pdf.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // A4 portrait at the default font holds 3 case columns and all 13 rows a page.
    EXPECT_EQ(Pages(pdf), 3);
    const std::string text = Text(pdf);
    EXPECT_TRUE(std::regex_search(
        text,
        std::regex("KAVRA-DUZ version 2\\.0\\s+Date: \\d\\d/\\d\\d/\\d{4} Time: \\d\\d:\\d\\d - "
                   "Step 6: EVALUATION - Page 1")))
        << text;
    EXPECT_NE(text.find("Page 3"), std::string::npos);
    EXPECT_NE(text.find("Criteria"), std::string::npos);
    EXPECT_NE(text.find("Population risk value whelk"), std::string::npos);
    EXPECT_NE(text.find("Scenario: SCENHIGH"), std::string::npos);
    // BASEBASE's whelk risk 0.603629 with 2 decimals; HIGHCOM's government costs 127.
    EXPECT_TRUE(std::regex_search(text, std::regex("Population risk value whelk\\s+0\\.60\\s")));
    // The first page shows BASEBASE, HIGHBASE and HIGHCOM in that order, hence 0, 0 and 127.
    EXPECT_TRUE(std::regex_search(text, std::regex("governm\\.\\(mln \\$/yr\\)\\s+0\\s+0\\s+127")));
}

TEST_F(KavrabioPrintTest, PageOptionsAndFontChangeThePagination) {
    const auto landscape = dir / "landscape.pdf";
    ASSERT_EQ(RunProgram(ProgramPath(), {"--print", "evaluation", "--pdf", landscape.string(),
                                         "--landscape", "--paper", "Letter"})
                  .status,
              0);
    const auto huge = dir / "huge.pdf";
    ASSERT_EQ(RunProgram(ProgramPath(), {"--print", "evaluation", "--pdf", huge.string(),
                                         "--font-size=120", "--font", "DejaVu Sans"})
                  .status,
              0);
    // Pages gives -1 on failure, which would satisfy the next check, so the lower bound is needed
    // as well.
    EXPECT_GE(Pages(landscape), 1);
    EXPECT_LT(Pages(landscape), 3);
    // A font wider than the page: one row and one column a page.
    EXPECT_EQ(Pages(huge), 9 * 13);
}

TEST_F(KavrabioPrintTest, AnalysisReportIsOnePage) {
    const auto pdf = dir / "analysis.pdf";
    const ProgramRun run =
        RunProgram(ProgramPath(), {"--print", "analysis", "--scenario", "scenhigh", "--strategy",
                                   "STRATCOM", "--pdf", pdf.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Pages(pdf), 1);
    const std::string text = Text(pdf);
    EXPECT_NE(text.find("Step 5: ANALYSIS - Page 1"), std::string::npos) << text;
    EXPECT_NE(text.find("- ANALYSIS RESULTS -"), std::string::npos);
    EXPECT_NE(text.find("- WATER QUALITY -"), std::string::npos);
    EXPECT_NE(text.find("(microg/l)"), std::string::npos);
    // One unit per quantity: the oil slick as the fraction of the area, as on screen.
    EXPECT_NE(text.find("Oil slick"), std::string::npos);
    EXPECT_NE(text.find("(% of area)"), std::string::npos);
    // The area must not appear in a second unit anywhere in the report.
    EXPECT_EQ(text.find("km2"), std::string::npos);
    EXPECT_NE(text.find("HIGHCOM"), std::string::npos);
    EXPECT_NE(text.find("HIGHBASE"), std::string::npos);
    // The selected case comes first and the one it is compared with second: HIGHCOM costs 127 and
    // HIGHBASE 0.
    EXPECT_TRUE(std::regex_search(text, std::regex("governm\\.\\(mln \\$/yr\\)\\s+127\\s+0")));
    // HIGHCOM's oil fraction 1.257906 %, whelk risk 0.635933.
    EXPECT_TRUE(std::regex_search(text, std::regex("covered with oil\\(%\\)\\s+1\\s+3")));
    EXPECT_TRUE(std::regex_search(text, std::regex("risk value whelk\\s+0\\.64\\s+0\\.57")));
}

// A pair without a case prints "Selected case" against a temporary "BASE".
TEST_F(KavrabioPrintTest, ANewPairPrintsAsSelectedCase) {
    const auto pdf = dir / "new.pdf";
    const ProgramRun run =
        RunProgram(ProgramPath(), {"--print", "analysis", "--scenario", "SCENLOW", "--strategy",
                                   "ENVGOV", "--pdf", pdf.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = Text(pdf);
    EXPECT_NE(text.find("Selected case"), std::string::npos) << text;
    // The strategy asked for is ENVGOV, so BASE can only come from the temporary case it is
    // compared with.
    EXPECT_NE(text.find("Strategy: BASE"), std::string::npos);
}

TEST_F(KavrabioPrintTest, ChartsAsPicturesAndCsv) {
    const auto charts = dir / "charts";
    const ProgramRun run = RunProgram(
        ProgramPath(), {"--charts", charts.string(), "--scenario", "BASE", "--strategy", "BASE"});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* name : {"grp", "jobs", "private-costs", "government-costs"}) {
        SCOPED_TRACE(name);
        const auto bytes = test_support::ReadBytes(charts / (std::string(name) + ".png"));
        // Must hold before bytes[1] is read; the PNG signature alone takes 8 bytes.
        ASSERT_GT(bytes.size(), 8u);
        EXPECT_EQ(bytes[1], 'P');  // the PNG signature
    }
    std::istringstream csv(ReadText(charts / "charts.csv"));
    std::string line;
    // Takes the header off first, so the loop below counts data rows only.
    std::getline(csv, line);
    EXPECT_EQ(line, "chart,title,point,set,legend,value");
    int rows = 0;
    bool government = false;
    while (std::getline(csv, line)) {
        ++rows;
        // The row must begin with this chart's name and title, and further on hold the point, set,
        // legend and value. Searching for the second part alone could match a row of another
        // chart.
        if (line.rfind("government-costs,Costs CZM strategies for government (mln$/year)", 0) ==
                0 &&
            line.find(",Base case,0,Costs - Base case,0") != std::string::npos)
            government = true;
    }
    // 24 and 2 make 26 data rows, so a missing or repeated row is noticed.
    EXPECT_EQ(rows, 3 * 2 * 4 + 2);
    EXPECT_TRUE(government);
}

TEST_F(KavrabioPrintTest, RefusedCommandLines) {
    // These cover missing options, options that do not belong to the mode, values out of range, an
    // unknown option, too many files and a scenario that does not exist. Each must be refused
    // before any output is made.
    const std::vector<std::vector<std::string>> refused = {
        {"--print"},
        {"--print", "summary", "--pdf", "x.pdf"},
        {"--print", "evaluation"},
        {"--print", "analysis", "--pdf", "x.pdf"},
        {"--print", "analysis", "--scenario", "BASE", "--pdf", "x.pdf"},
        {"--print", "evaluation", "--scenario", "BASE", "--pdf", "x.pdf"},
        {"--print", "evaluation", "--pdf", "x.pdf", "--paper", "A3"},
        {"--print", "evaluation", "--pdf", "x.pdf", "--font-size", "0"},
        {"--print", "evaluation", "--pdf", "x.pdf", "--bogus"},
        {"--print", "evaluation", "--pdf", "x.pdf", "a.KAV", "b.KAV"},
        {"--charts", "d", "--scenario", "BASE"},
        {"--charts", "d", "--scenario", "BASE", "--strategy", "BASE", "--pdf", "x.pdf"},
        {"--print", "analysis", "--scenario", "NONE", "--strategy", "BASE", "--pdf", "x.pdf"},
    };
    for (const auto& args : refused) {
        std::string joined;
        for (const auto& a : args)
            joined += a + " ";
        // Names the whole command line in a failure, as many entries share the same first words.
        SCOPED_TRACE(joined);
        const ProgramRun run = RunProgram(ProgramPath(), args, dir);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find("kavrabio"), std::string::npos);
        // The entries share the name x.pdf, so a file left by one would make the following ones
        // fail too.
        EXPECT_FALSE(std::filesystem::exists(dir / "x.pdf"));
    }
}

// Every mode succeeds silently with no runtime folder set (as under cron or sudo): Qt's
// note about the missing folder is not the program's message.
TEST_F(KavrabioPrintTest, ModesAreSilentWithoutARuntimeFolder) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // Copied before the variable is removed, because the pointer from getenv may no longer be
    // valid afterwards. Later, runtime is only compared with null.
    const std::string saved = runtime != nullptr ? runtime : "";
    ::unsetenv("XDG_RUNTIME_DIR");
    const std::vector<std::vector<std::string>> modes = {
        {"--evaluate"},
        {"--evaluate", "--all-pairs"},
        {"--print", "evaluation", "--pdf", (dir / "e.pdf").string()},
        {"--print", "analysis", "--scenario", "SCENHIGH", "--strategy", "STRATCOM", "--pdf",
         (dir / "a.pdf").string()},
        {"--charts", (dir / "charts").string(), "--scenario", "SCENHIGH", "--strategy", "STRATCOM"},
        {"--ram-demo", (dir / "ram").string(), "--scenario", "SCENHIGH", "--strategy", "STRATCOM"},
    };
    for (const auto& args : modes) {
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : std::string()));
        const ProgramRun run = RunProgram(ProgramPath(), args);
        // These are EXPECT and not ASSERT: leaving the test early would skip restoring the
        // variable below and change the surroundings of later tests.
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
    }
    // A variable that was not set stays unset instead of coming back empty.
    if (runtime != nullptr)
        ::setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
}

// Ctrl-C in a printing or chart mode: status 130, one line, and the earlier outputs as
// they were (a folder's files are put in place together, a PDF whole).
TEST_F(KavrabioPrintTest, InterruptedModesLeaveTheEarlierOutputs) {
    namespace fs = std::filesystem;
    struct Mode {
        const char* what;
        std::vector<std::string> args;
        std::vector<fs::path> earlier;  // files there before, each holding "earlier"
        std::string message;
    };
    // The PDF report has to come first: its folder is the scratch folder itself, which later
    // entries fill with their own subfolders, while the check at the end expects one entry there.
    const Mode modes[] = {
        {"evaluation report",
         {"--print", "evaluation", "--pdf", (dir / "e.pdf").string()},
         {dir / "e.pdf"},
         "kavrabio: interrupted; " + (dir / "e.pdf").string() + " was not written\n"},
        {"charts",
         {"--charts", (dir / "charts").string(), "--scenario", "SCENHIGH", "--strategy",
          "STRATCOM"},
         {dir / "charts" / "charts.csv", dir / "charts" / "grp.png"},
         "kavrabio: interrupted; nothing was written to " + (dir / "charts").string() + "\n"},
        {"RAM demonstration",
         {"--ram-demo", (dir / "ram").string(), "--scenario", "SCENHIGH", "--strategy", "STRATCOM"},
         {dir / "ram" / "tables.csv", dir / "ram" / "view-step6.png"},
         "kavrabio: interrupted; nothing was written to " + (dir / "ram").string() + "\n"},
    };
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.what);
        for (const fs::path& f : m.earlier) {
            fs::create_directories(f.parent_path());
            // The temporary stream closes at the end of the statement, so the text is on disk
            // before the program starts.
            std::ofstream(f) << "earlier";
        }
        RunningProgram p(ProgramPath(), m.args);
        ASSERT_GT(p.Pid(), 0);
        // Once it watches for Ctrl-C (its inputs are read), the mode is under way.
        ASSERT_TRUE(test_support::WaitUntil([&] {
            // Blocking exactly these two signals is the sign that the program now handles them
            // itself. Sent earlier, SIGINT would simply end the process, and neither the message
            // nor the status would appear.
            return p.BlocksExactly({SIGINT, SIGTERM});
        })) << p.ErrorSoFar();
        ASSERT_EQ(::kill(p.Pid(), SIGINT), 0);
        const ProgramRun run = p.Wait();
        // 130 is 128 plus 2, the number of SIGINT. The program returns it by itself, so the run
        // must not count as killed.
        EXPECT_EQ(run.status, 130);
        EXPECT_FALSE(run.killed);
        EXPECT_EQ(run.err, m.message);
        for (const fs::path& f : m.earlier)
            EXPECT_EQ(ReadText(f), "earlier") << f;
        const fs::path folder = m.earlier.front().parent_path();
        // Counts the folder's entries: 1 for the PDF, 2 for the charts and 2 for the RAM
        // demonstration. A half-written file left under another name would raise the count even
        // though the earlier files are unchanged.
        EXPECT_EQ(static_cast<std::size_t>(
                      std::distance(fs::directory_iterator(folder), fs::directory_iterator())),
                  folder == dir ? std::size_t{1} : m.earlier.size())
            << "no temporary file is left";
    }
}

}  // namespace
}  // namespace biobench::testing
