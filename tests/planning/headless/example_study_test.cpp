// The example study beside the programs (examples/VARNEK.TRV): it reads as a whole
// study, its MCA ranks, and an exploration of it without --rank-by ranks by the MCA.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "planning/data/planning_objects.h"
#include "planning/data/user_selections_file.h"
#include "planning/mca/border_scoring.h"
#include "planning/mca/mca_file_section.h"
#include "planning/mca/mca_model.h"
#include "run_program.h"
#include "tests/common/cli/csv_text.h"

namespace workbench_test {
namespace {

namespace fs = std::filesystem;

// The path lies in the build output, so the build must have put the study there before these tests
// run.
fs::path ExampleStudy() {
    return test_support::BuildOutput() / "examples" / "VARNEK.TRV";
}

TEST(ExampleStudy, HoldsAWholeStudyWithClassBordersOnEveryCriterion) {
    // `section` is built on `model`, so the single load below fills both the planning objects and
    // the MCA model that the later checks read.
    planning::PlanningObjects objects;
    mca::McaModel model;
    mca::McaFileSection section(model);
    ASSERT_TRUE(planning::LoadUserSelections(ExampleStudy(), objects, section, false));
    EXPECT_EQ(objects.Scenarios().Count(), 7);
    EXPECT_EQ(objects.Strategies().Count(), 5);
    EXPECT_EQ(objects.Cases().Count(), 15);
    ASSERT_EQ(model.Alternatives.Count(), 6);
    // Every alternative of every criterion is classified, and the borders score it.
    int classified = 0;
    for (int i = 0; i < model.Nodes.Count(); ++i) {
        const mca::HierarchyNode* n = model.Nodes.At(i);
        // Only nodes of level 4 are checked: each one stands for one alternative under the
        // criterion that is its parent.
        if (n->Level != 4)
            continue;
        SCOPED_TRACE(n->Parent->Name() + " / " + n->Name());
        // The class borders are read from the catalogue entry and not from the tree node. The two
        // are matched by name alone, so a criterion's name must be the same in both.
        const mca::HierarchyNode* entry = model.Catalogue.FindByName(n->Parent->Name());
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(n->ClassIndex, mca::ClassByBorders(n->RoughValue, entry->ClassBorders));
        ++classified;
    }
    // The loop would also pass if it found no node of level 4. 26 criteria with 6 alternatives
    // each must give 156 checks.
    EXPECT_EQ(classified, 26 * 6);
    const mca::BorderScoring scoring = mca::BorderScoring::FromModel(model);
    EXPECT_TRUE(scoring.Available()) << scoring.Unavailable();
    EXPECT_EQ(scoring.Criteria().size(), 26u);
}

TEST(ExampleStudy, RanksAndExploresByTheMca) {
    ScratchFolder dir("example");
    const ProgramRun rank = RunProgram({"--rank", ExampleStudy().string()}, dir.Path());
    ASSERT_EQ(rank.status, 0) << rank.err;
    const auto rows = cli_test::Lines(rank.out);
    ASSERT_EQ(rows.size(), 7u);  // the header and the six alternatives
    for (std::size_t i = 1; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i]);
        // The score is the last column but one. Cutting at the last comma drops the final field,
        // and the text after the new last comma is the score: "A,0.5,1" becomes "A,0.5" and then
        // "0.5".
        const std::string score = rows[i].substr(0, rows[i].rfind(','));
        EXPECT_GT(std::stod(score.substr(score.rfind(',') + 1)), 0.0);
    }

    // No --rank-by is given, so the label checked below shows that the ranking came from the
    // study's own class borders.
    const ProgramRun explore = RunProgram({"--explore", ExampleStudy().string(), "--samples", "60",
                                           "--charts", "none", "--out", "futures"},
                                          dir.Path());
    ASSERT_EQ(explore.status, 0) << explore.err;
    std::istringstream summary(ReadText(dir.Path() / "futures" / "summary.csv"));
    std::string line;
    double shares = 0.0;
    int strategies = 0;
    while (std::getline(summary, line)) {
        // Each strategy has one score row, which is why counting these rows counts the strategies.
        if (line.find(",score,") == std::string::npos)
            continue;
        SCOPED_TRACE(line);
        EXPECT_NE(line.find("\"MCA total score, criteria classified by their class borders\""),
                  std::string::npos);
        // ranks_first follows the seven figures after the label.
        std::string after = line.substr(line.rfind('"') + 2);
        // `after` starts past the closing quote and its comma. Each pass drops one field, so seven
        // passes remove the count, minimum, three percentiles, maximum and mean.
        for (int k = 0; k < 7; ++k)
            after = after.substr(after.find(',') + 1);
        shares += std::stod(after.substr(0, after.find(',')));
        ++strategies;
    }
    EXPECT_EQ(strategies, 5);
    // The first places of all samples are divided among the strategies, so their shares must add
    // up to one.
    EXPECT_NEAR(shares, 1.0, 1e-12);
}

}  // namespace
}  // namespace workbench_test
