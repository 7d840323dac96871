/*
 * Checks that the MCA model travels inside the user selections file and that a load reaches the
 * live model in two steps. Parsing fills the section without touching the model, and CommitParsed
 * then puts the result in place, so a damaged file can be refused without loss. The class weights
 * are not part of the file and outlast both a load and a reset.
 */
#include "planning/mca/mca_file_section.h"

#include <gtest/gtest.h>

#include "planning/data/planning_objects.h"
#include "planning/data/user_selections_file.h"

namespace {

// Computes nothing: every result is the criterion index, so rough values are visible.
struct IndexCalculator : planning::CaseCalculator {
    int calls = 0;
    bool Calculate(planning::Case& c) override {
        ++calls;
        planning::CaseResults r{};
        for (int i = 0; i < planning::kCaseResultCount; ++i)
            r[static_cast<std::size_t>(i)] = i;
        c.SetResults(r);
        return true;
    }
};

TEST(McaFileSection, UserSelectionsRoundTripCarriesThePlacedHierarchy) {
    planning::PlanningObjects objects;
    objects.BuildPredefined();
    IndexCalculator calc;
    // Set before the rough values are looked up, since these come from the cases' computed
    // results.
    objects.SetCalculator(&calc);

    mca::McaModel model = mca::McaModel::BuildDefaultModel();
    model.AddAlternative("BASE", "", "BAUCC0", "AUTONOM");
    model.AddAlternative("EX1/CC2", "", "BAUCC2", "EXAMPLE1");
    model.PlaceAlternatives(mca::RoughValuesFrom(objects));
    const int ri = model.Nodes.FindNodeByName("RI");
    // The calculator stores each index as its value, so 4.0 shows that RI was given result number
    // 4.
    EXPECT_DOUBLE_EQ(model.Nodes.At(ri)->FirstChild->RoughValue, 4.0);
    mca::McaFileSection section(model);
    const auto bytes = planning::WriteUserSelections(objects, section, false);

    mca::McaModel other = mca::McaModel::BuildDefaultModel();
    // Equal weights differ from the built-in ones, so a load or reset that overwrote them would
    // show. Entry 0 is unused because classes count from 1.
    const mca::ClassWeights entered{0, 0.2, 0.2, 0.2, 0.2, 0.2};
    other.Weights = entered;  // class weights are not stored: they survive a load
    mca::McaFileSection otherSection(other);
    planning::PlanningObjects parsed;
    ASSERT_TRUE(planning::ParseUserSelections(bytes, parsed, otherSection, false));
    EXPECT_FALSE(other.AlternativesPlaced) << "nothing is live before the commit";
    otherSection.CommitParsed();
    EXPECT_TRUE(other.AlternativesPlaced);
    EXPECT_EQ(other.Weights, entered);
    EXPECT_EQ(other.Nodes.Count(), model.Nodes.Count());
    // Writing the loaded state again must give the same bytes, which also covers stored fields
    // that no line here compares.
    EXPECT_EQ(planning::WriteUserSelections(parsed, otherSection, false), bytes);

    otherSection.ResetToBuiltIn();
    // The built-in hierarchy has 30 nodes and no alternatives; the placed ones are gone.
    EXPECT_EQ(other.Nodes.Count(), 30);
    EXPECT_FALSE(other.AlternativesPlaced);
    EXPECT_EQ(other.Weights, entered);
}

TEST(McaFileSection, DamagedSectionLeavesTheLiveModel) {
    planning::PlanningObjects objects;
    objects.BuildPredefined();
    mca::McaModel model = mca::McaModel::BuildDefaultModel();
    model.NodeEditMode = 9;  // out of range: written as is, refused when read
    mca::McaFileSection section(model);
    const auto bytes = planning::WriteUserSelections(objects, section, false);

    mca::McaModel live = mca::McaModel::BuildDefaultModel();
    mca::McaFileSection liveSection(live);
    planning::PlanningObjects parsed;
    const auto status = planning::ParseUserSelections(bytes, parsed, liveSection, false);
    EXPECT_FALSE(status);
    // The message has to name the section, so that the user learns which part of the file was
    // refused.
    EXPECT_NE(status.message.find("MCA"), std::string::npos) << status.message;
    // Still the built-in mode: the refused 9 never got past the parse.
    EXPECT_EQ(live.NodeEditMode, 0);
}

}  // namespace
