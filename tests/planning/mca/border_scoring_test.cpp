/*
 * Checks how criterion values are put into classes 1 to 5 by five borders and how the classes
 * combine into one score per case. The scoring is taken from a model's catalogue and hierarchy,
 * and reports itself unavailable, with a reason, when borders are missing.
 */
#include "planning/mca/border_scoring.h"

#include <gtest/gtest.h>

namespace mca {
namespace {

TEST(BorderScoringTest, ClassesFromRisingAndDescendingBorders) {
    const std::array<double, 5> rising = {10, 20, 30, 40, 50};
    const std::array<double, 5> descending = {50, 40, 30, 20, 10};
    struct Case {
        double value;
        int risingClass;
        int descendingClass;
    };
    // A value equal to a border belongs with the values below it: 10 is in rising class 1 and 10.5
    // in class 2. Descending borders mirror this, so the two classes of a value add up to 6.
    // Values beyond the outer borders stay in class 1 or 5.
    for (const Case& c : {Case{-5, 1, 5}, Case{10, 1, 5}, Case{10.5, 2, 4}, Case{30, 3, 3},
                          Case{40, 4, 2}, Case{50, 5, 1}, Case{51, 5, 1}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ClassByBorders(c.value, rising), c.risingClass);
        EXPECT_EQ(ClassByBorders(c.value, descending), c.descendingClass);
    }
}

TEST(BorderScoringTest, UnavailableWithoutBorders) {
    McaModel model = McaModel::BuildDefaultModel();
    const BorderScoring none = BorderScoring::FromModel(model);
    EXPECT_FALSE(none.Available());
    EXPECT_EQ(none.Unavailable(), "the class borders of criterion RI are all 0");
}

// With the predefined hierarchy and initial class weights: a case in class 5 on every
// criterion scores 1, in class 1 everywhere 0.0625.
TEST(BorderScoringTest, ScoresAsTheRankingStep) {
    McaModel model = McaModel::BuildDefaultModel();
    for (HierarchyNode& entry : model.Catalogue.Items())
        entry.ClassBorders = {1, 2, 3, 4, 5};
    const BorderScoring scoring = BorderScoring::FromModel(model);
    ASSERT_TRUE(scoring.Available()) << scoring.Unavailable();
    EXPECT_EQ(scoring.Criteria().size(), 26u);
    // 99 lies above the top border of 5 and gives class 5; the zeros of the other case lie below
    // the first border and give class 1.
    planning::CaseResults best{};
    best.fill(99.0);
    planning::CaseResults worst{};
    EXPECT_NEAR(scoring.Score(best), 1.0, 1e-12);
    EXPECT_NEAR(scoring.Score(worst), 0.0625, 1e-12);
}

}  // namespace
}  // namespace mca
