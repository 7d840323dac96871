// A saved exploration read back: the figures of its folder are those of the run that
// wrote it, exactly; a folder whose files are damaged is refused, naming the file.
#include "planning/headless/explore_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "planning/engine/model_values.h"
#include "planning/headless/explore_run.h"
#include "tests/support/scratch_folder.h"

namespace workbench {
namespace {

namespace fs = std::filesystem;

// Compares with exact equality rather than a tolerance, so a figure that loses even its last digit
// on the way through the files fails. Fields that carry no meaning for a given box are checked for
// absence or skipped.
void ExpectSameBox(const engine::DiscoveryBox& read, const engine::DiscoveryBox& run) {
    EXPECT_EQ(read.coverage, run.coverage);
    EXPECT_EQ(read.density, run.density);
    EXPECT_EQ(read.mass, run.mass);
    EXPECT_EQ(read.samples, run.samples);
    EXPECT_EQ(read.move, run.move);
    EXPECT_EQ(read.restricted, run.restricted);
    // A bound exists only where the run's box has hits and restricts that variable. Elsewhere the
    // box read back must hold NaN on both sides, which needs isnan because NaN never equals
    // itself.
    for (std::size_t v = 0; v < engine::kSpaceVariables; ++v) {
        if (run.hits != 0 && run.restricted[v]) {
            EXPECT_EQ(read.low[v], run.low[v]);
            EXPECT_EQ(read.high[v], run.high[v]);
        } else {
            EXPECT_TRUE(std::isnan(read.low[v]) && std::isnan(read.high[v]));
        }
    }
    // The starting box comes from no move, so it has no moved variable or side to compare.
    if (run.move != engine::DiscoveryMove::kStart) {
        EXPECT_EQ(read.variable, run.variable);
        EXPECT_EQ(read.lowBound, run.lowBound);
    }
}

// One run serves the whole suite, so tests must leave the saved folder as it is and damage only
// copies of it.
class SavedExploration : public ::testing::Test {
  protected:
    // 300 futures of the predefined strategies, ranked by regional income, saved without
    // charts.
    static void SetUpTestSuite() {
        scratch_ = std::make_unique<test_support::ScratchFolder>("saved-exploration");
        planning::PlanningObjects objects;
        objects.BuildPredefined();
        engine::ModelValues values;
        engine::Calculator calculator(
            values, objects,
            engine::HydrologyYearFiles::LoadFrom(fs::path(KAVRA_SOURCE_DIR) / "data"));
        // Calculator and objects are tied both ways: it is constructed with them, and they are
        // then given its address. Both are locals that live until the folder is written.
        objects.SetCalculator(&calculator);
        mca::McaModel model = mca::McaModel::BuildDefaultModel();
        ExploreOptions o;
        o.samples = 300;
        o.seed = 3;
        // Results count from 0, so 4 is the fifth one; false ranks the highest first.
        o.rankBy = std::make_pair(std::size_t{4}, false);
        // Sets an empty charts value instead of leaving the option unset, which would not ask for
        // a chart-free save.
        o.charts.emplace();
        o.jobs = 2;
        PreparedExploration run;
        ASSERT_EQ(PrepareExploration(objects, calculator, model, o, run), "");
        ExploreControl control;
        control.jobs = 2;
        std::string why;
        ASSERT_EQ(RunPreparedExploration(objects, calculator, run, control, why),
                  ExploreEnd::kComplete);
        const DiscoveredBoxes boxes = DiscoverBoxes(run.part, 2, o.minCoverage);
        // Taken from the run in memory, before anything is written, so the expected figures never
        // pass through the files under test. The same boxes go to both.
        figures_ = FiguresOf(run.part, boxes);
        fs::create_directory(Dir());
        // The result tests true on failure, hence ASSERT_FALSE.
        ASSERT_FALSE(WriteExploreFolder(run.part, boxes, Dir(), o, {}));
    }
    static void TearDownTestSuite() { scratch_.reset(); }
    static fs::path Dir() { return scratch_->Path() / "saved"; }

    // Null outside the suite's set-up and tear-down; Dir() dereferences it, so it may be called
    // only between them.
    static std::unique_ptr<test_support::ScratchFolder> scratch_;
    static ExploreFigures figures_;
};
std::unique_ptr<test_support::ScratchFolder> SavedExploration::scratch_;
ExploreFigures SavedExploration::figures_;

TEST_F(SavedExploration, ReadsBackTheRunsFigures) {
    std::string why;
    const auto read = ReadSavedExploration(Dir(), why);
    ASSERT_TRUE(read) << why;
    EXPECT_EQ(read->samples, 300u);
    EXPECT_EQ(read->strategies, figures_.strategies);
    EXPECT_EQ(read->ranking, figures_.ranking);
    EXPECT_EQ(read->spreads, figures_.spreads);
    EXPECT_EQ(read->firstShares, figures_.firstShares);
    EXPECT_EQ(read->firstCounts, figures_.firstCounts);
    // Must stop the test on a mismatch, since the loop indexes both lists by the same j.
    ASSERT_EQ(read->discoveries.size(), figures_.discoveries.size());
    for (std::size_t j = 0; j < figures_.discoveries.size(); ++j) {
        SCOPED_TRACE(figures_.strategies[j]);
        const engine::Discovery& run = figures_.discoveries[j];
        const engine::Discovery& back = read->discoveries[j];
        ASSERT_EQ(back.trajectory.size(), run.trajectory.size());
        EXPECT_EQ(back.chosen, run.chosen);
        for (std::size_t k = 0; k < run.trajectory.size(); ++k) {
            SCOPED_TRACE(k);
            ExpectSameBox(back.trajectory[k], run.trajectory[k]);
        }
    }
}

// Each edit damages one file of a copy of the saved folder; the folder is refused and the
// reason names the file.
TEST_F(SavedExploration, DamagedFilesAreRefused) {
    // The assertion keeps a case from passing with nothing damaged when the searched text is
    // absent. It leaves only this lambda, so the caller goes on with the text unchanged.
    const auto replaceFirst = [](std::string& text, const std::string& from,
                                 const std::string& to) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    // Lines count from 0, the header being 0: dropLine(t, 1) skips past one newline and erases the
    // first data row with its newline. The text must hold that many ended lines.
    const auto dropLine = [](std::string& text, std::size_t line) {
        std::size_t at = 0;
        for (std::size_t k = 0; k < line; ++k)
            at = text.find('\n', at) + 1;
        text.erase(at, text.find('\n', at) + 1 - at);
    };
    struct Case {
        const char* name;
        const char* file;
        std::function<void(std::string&)> edit;
    };
    // Some edits break the form (an open quote, an unended line), others stay well formed but
    // contradict the rest: ",300," turned into ",299," is still a number, and step 1 renamed 2
    // leaves a gap after the start. The leading newline in "\nAUTONOM," ties the match to the
    // start of a row.
    const Case cases[] = {
        {"header", "summary.csv", [&](std::string& t) { replaceFirst(t, "p50", "median"); }},
        {"missing result row", "summary.csv", [&](std::string& t) { dropLine(t, 5); }},
        {"figure not a number", "summary.csv",
         [&](std::string& t) { replaceFirst(t, ",300,", ",300,x"); }},
        {"quote left open", "summary.csv", [&](std::string& t) { t += "\"AUTONOM,r0\n"; }},
        {"unended line", "summary.csv", [](std::string& t) { t.pop_back(); }},
        {"another count", "summary.csv",
         [&](std::string& t) { replaceFirst(t, ",300,", ",299,"); }},
        {"trajectory header", "discovery-trajectory.csv",
         [&](std::string& t) { replaceFirst(t, "restricted", "narrowed"); }},
        {"step skipped", "discovery-trajectory.csv",
         [&](std::string& t) { replaceFirst(t, ",1,peel,", ",2,peel,"); }},
        {"box missing", "discovery-trajectory.csv", [&](std::string& t) { dropLine(t, 1); }},
        {"unknown strategy", "discovery-trajectory.csv",
         [&](std::string& t) { replaceFirst(t, "\nAUTONOM,", "\nNOBODY,"); }},
        {"move without bound", "discovery-trajectory.csv",
         [&](std::string& t) { replaceFirst(t, ",peel,", ",start,"); }},
        {"no trajectory", "discovery-trajectory.csv",
         [](std::string& t) { t.resize(t.find('\n') + 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path copy = scratch_->Path() / "damaged";
        // Clears the previous case's copy, so each case carries its own damage alone; on the first
        // round there is nothing to remove.
        fs::remove_all(copy);
        fs::copy(Dir(), copy, fs::copy_options::recursive);
        std::string text = test_support::ReadText(copy / c.file);
        c.edit(text);
        ASSERT_TRUE(core::WriteFileAtomically(copy / c.file, std::string_view(text)));
        // Fresh for each case, so a file name left by an earlier refusal cannot satisfy the check.
        std::string why;
        EXPECT_FALSE(ReadSavedExploration(copy, why));
        EXPECT_NE(why.find(c.file), std::string::npos) << why;
    }
    std::string why;
    // This folder was never created; the refusal must still name a file, the summary.
    EXPECT_FALSE(ReadSavedExploration(scratch_->Path() / "none", why));
    EXPECT_NE(why.find("summary.csv"), std::string::npos) << why;
}

}  // namespace
}  // namespace workbench
