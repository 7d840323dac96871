/*
 * Checks how alternatives are scored and ranked, and how entered class weights become usable ones.
 * The scoring tests share a fixture that gives an alternative the same class under every
 * criterion, so the global weights, which sum to 1, drop out and the expected score is the weight
 * of that class divided by the largest class weight. Ranks and class weights are tested on plain
 * numbers, without a model.
 */
#include "planning/mca/ranking.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using mca::McaModel;

// The predefined hierarchy with `alternatives` placed (rough values 0), every
// alternative node of alternative k given class classes[k].
McaModel Classified(const std::vector<int>& classes) {
    McaModel m = McaModel::BuildDefaultModel();
    for (std::size_t k = 0; k < classes.size(); ++k)
        m.AddAlternative("A" + std::to_string(k), "", "SC", "S" + std::to_string(k));
    // Comes after the alternatives are added and before the classes are set: the loop below writes
    // to the alternative nodes that hang under the criteria.
    m.PlaceAlternatives(nullptr);
    for (int i = 0; i < m.Nodes.Count(); ++i) {
        mca::HierarchyNode& c = *m.Nodes.At(i);
        if (c.Level != 3)
            continue;
        // The k-th child of a criterion is taken as alternative k. classes[k] is read without a
        // bounds check, so there must be an entry for each child.
        std::size_t k = 0;
        for (mca::HierarchyNode* a = c.FirstChild; a; a = a->NextSibling, ++k)
            a->ClassIndex = static_cast<std::int16_t>(classes[k]);
    }
    return m;
}

// With the initial weights class 1 weighs 1/16 of class 5 and class 3 a quarter, hence 0.0625 and
// 0.25. Equal weights give 0.2 / 0.2 = 1 for any class from 1 to 5, while class 0, the empty one,
// adds nothing. When no class weight is positive the score must be 0, not the result of dividing
// by zero.
TEST(Ranking, ScoresOfTheWorkedExamples) {
    const mca::ClassWeights initial = McaModel::InitialClassWeights();
    const mca::ClassWeights equal{0, 0.2, 0.2, 0.2, 0.2, 0.2};
    struct Row {
        const char* what;
        std::vector<int> classes;
        mca::ClassWeights weights;
        std::vector<double> scores;
    } rows[] = {
        {"class 5 and class 1 everywhere", {5, 1}, initial, {1.0, 0.0625}},
        {"every class empty", {0, 3}, initial, {0.0, 0.25}},
        {"equal class weights: the full global weight", {1, 4, 0}, equal, {1.0, 1.0, 0.0}},
        {"no positive class weight", {5}, mca::ClassWeights{}, {0.0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::vector<double> got =
            mca::ScoreAlternatives(Classified(row.classes), row.weights);
        ASSERT_EQ(got.size(), row.scores.size());
        for (std::size_t k = 0; k < got.size(); ++k)
            EXPECT_NEAR(got[k], row.scores[k], 1e-12) << "alternative " << k;
    }
}

TEST(Ranking, OnlyCriteriaCountAndStoredGlobalWeightsAreIgnored) {
    McaModel m = Classified({5, 2});
    const std::vector<double> before = mca::ScoreAlternatives(m, McaModel::InitialClassWeights());

    // Stale stored global weights: the score takes them as the goal's ComputeGlobalWeights
    // would leave them.
    for (int i = 0; i < m.Nodes.Count(); ++i)
        m.Nodes.At(i)->GlobalWeight = 7.0;
    EXPECT_EQ(mca::ScoreAlternatives(m, McaModel::InitialClassWeights()), before);

    // An objective whose criteria have no alternatives (more criteria than alternatives):
    // nothing is added, nothing is read past the scores. The goal's weights are shared
    // again, so compare against the same model scored with fresh global weights.
    m.CurrentIndex = 0;
    // AddChild puts the node under the current one and then makes the new node current, so the
    // index of the objective has to be kept for the criteria that follow.
    m.AddChild("Extra", "", "New Scenario", "New Strategy", 41);
    const int extra = m.CurrentIndex;
    for (const char* name : {"X1", "X2", "X3"}) {
        // Without this reset X2 would go under X1 instead of beside it.
        m.CurrentIndex = static_cast<std::int16_t>(extra);
        m.AddChild(name, "", "New Scenario", "New Strategy", 41);
    }
    McaModel::ComputeGlobalWeights(m.Root);
    const std::vector<double> after = mca::ScoreAlternatives(m, McaModel::InitialClassWeights());
    ASSERT_EQ(after.size(), 2u);
    EXPECT_NEAR(after[0], 0.75, 1e-12);  // three objectives of four, class 5 everywhere
    EXPECT_NEAR(after[1], 0.75 * 0.125, 1e-12);
}

// A rank is one more than the number of strictly higher scores, so ties leave a gap: both 1.0 take
// rank 1, both 0.5 have two above them and take 3, and 0.25 has four above it and takes 5.
TEST(Ranking, EqualScoresShareARank) {
    const std::vector<double> scores{0.5, 1.0, 0.5, 0.25, 1.0};
    EXPECT_EQ(mca::RanksOf(scores), (std::vector<int>{3, 1, 3, 5, 1}));
    EXPECT_TRUE(mca::RanksOf({}).empty());
}

// In the overflow row each entry is finite, but 1e308 + 1e308 is infinite as a double, so checking
// the entries one by one would not be enough.
TEST(Ranking, ClassWeightsAreNormalisedOrRefused) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char* what;
        std::array<double, 5> entered;
        bool accepted;
    } rows[] = {
        {"all equal", {1, 1, 1, 1, 1}, true},
        {"one positive", {0, 0, 0, 0, 3}, true},
        {"all zero", {0, 0, 0, 0, 0}, false},
        {"negative", {1, 1, -1, 1, 1}, false},
        {"infinite", {1, inf, 1, 1, 1}, false},
        {"not a number", {1, 1, 1, nan, 1}, false},
        {"sum overflows", {1e308, 1e308, 0, 0, 0}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const auto w = mca::NormalisedClassWeights(row.entered);
        ASSERT_EQ(w.has_value(), row.accepted);
        if (!w)
            continue;
        EXPECT_EQ((*w)[0], 0.0);
        double sum = 0;
        for (std::size_t c = 1; c <= 5; ++c)
            sum += (*w)[c];
        EXPECT_NEAR(sum, 1.0, 1e-15);
    }
    // The five entered values start at index 0 but belong to classes 1 to 5; the result has an
    // extra slot 0 for the empty class.
    EXPECT_DOUBLE_EQ((*mca::NormalisedClassWeights({1, 1, 1, 1, 1}))[3], 0.2);
}

}  // namespace
