/*
 * Checks the weight values at which two neighbours in the ranking get equal scores when one weight
 * moves and the rest of its group is rescaled. A table of small scenarios gives the expected
 * nearest weights; the main test also feeds each tie value it gets back into a rebuilt model and
 * scores it with the ranking step, so the results are checked by a separate route. Two further
 * tests cover weights that have no tie value and a class weight that overtakes the largest.
 */
#include "planning/mca/tie_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "planning/mca/ranking.h"
#include "tests/planning/mca/weighted_model.h"

namespace {

using mca::WeightKind;
using mca_testing::ObjectiveSpec;

// classes has one row per alternative and one column per criterion, the criteria counted through
// all objectives in order.
struct Scenario {
    const char* what;
    std::vector<ObjectiveSpec> objectives;
    std::vector<std::vector<int>> classes;
    mca::ClassWeights classWeights = mca::McaModel::InitialClassWeights();
};

// The model of `s` with one weight set to `value` and the others of its group scaled by
// (1 - value) / (1 - current), scored as the ranking step scores it.
std::vector<double> ScoresWith(const Scenario& s, mca::WeightId weight, double value) {
    mca::McaModel m = mca_testing::WeightedModel(s.objectives, s.classes);
    mca::ClassWeights classes = s.classWeights;
    // The pointers lead into the local model and the local class weights, so writing through them
    // changes what is scored at the end and leaves the scenario untouched.
    std::vector<double*> group;  // the moved weight first
    if (weight.kind == WeightKind::kClass) {
        group.push_back(&classes[static_cast<std::size_t>(weight.index)]);
        for (int c = 1; c <= 5; ++c) {
            if (c != weight.index)
                group.push_back(&classes[static_cast<std::size_t>(c)]);
        }
    } else {
        mca::HierarchyNode* n = nullptr;
        if (weight.kind == WeightKind::kObjective) {
            n = m.Root->FirstChild;
            for (int k = 0; k < weight.index; ++k)
                n = n->NextSibling;
        } else {
            int seen = -1;
            // seen starts at -1 so that the first level 3 node gets index 0. An index past the
            // last criterion would leave n null.
            for (int i = 0; i < m.Nodes.Count() && seen < weight.index; ++i) {
                if (m.Nodes.At(i)->Level == 3 && ++seen == weight.index)
                    n = m.Nodes.At(i);
            }
        }
        group.push_back(&n->LocalWeight);
        for (mca::HierarchyNode* sib = n->Parent->FirstChild; sib; sib = sib->NextSibling) {
            if (sib != n)
                group.push_back(&sib->LocalWeight);
        }
    }
    // Must be computed before the moved weight is overwritten. The others sum to 1 - current, so
    // scaling keeps the group at 1: moving 0.6 to 0.5 gives 0.5 / 0.4 = 1.25, which turns 0.4 into
    // 0.5.
    const double scale = (1.0 - value) / (1.0 - *group[0]);
    for (std::size_t k = 1; k < group.size(); ++k)
        *group[k] *= scale;
    *group[0] = value;
    return mca::ScoreAlternatives(m, classes);
}

// What a scenario must show beyond every tie value being one: per pair of places, the
// nearest weight ("" when none) and, when given, its tie value.
struct Nearest {
    const char* weight;
    std::optional<double> tieValue = std::nullopt;
};

// nearest holds one entry per pair of neighbours in the ranking, so three alternatives need two
// entries.
struct Case {
    Scenario scenario;
    std::vector<Nearest> nearest;
    // Weights with their tie values that the first pair's full list must hold.
    std::vector<std::pair<const char*, double>> listed = {};
};

// In the first case both alternatives tie once the objectives weigh 0.5 each. Class 2 also ties
// them, at 1.0: the other class weights are then 0 and nobody holds class 2, so both score 0. In
// the last case raising class 3 from 0 to 0.5 lowers class 5 from 1 to 0.5, which makes the two
// equal.
std::vector<Case> Cases() {
    const std::vector<ObjectiveSpec> twoObjectives = {{"O1", 0.6, {{"c1", 1.0}}},
                                                      {"O2", 0.4, {{"c2", 1.0}}}};
    // For 19.5 / 48.5 in the third case: the initial class weights stand as 1:2:4:8:16, and c1 and
    // c4 cancel out. A tie needs 0.1 * w2 = 0.1 * w5 + 0.05 * (w4 - w1). With w2 = x the others
    // are their share of 29 times 1 - x, so 2.9x = 1.95(1 - x) and x = 1.95 / 4.85, about 0.402.
    return {
        {{"objectives: equal changes of 0.1 either way, the first objective reported",
          twoObjectives,
          {{5, 1}, {1, 5}}},
         {{"O1", 0.5}},
         {{"O2", 0.5}, {"Class 2", 1.0}}},
        {{"criteria of one objective (its own weight is 1 and has none)",
          {{"O", 1.0, {{"c1", 0.5}, {"c2", 0.3}, {"c3", 0.2}}}},
          {{4, 1, 3}, {1, 5, 3}},
          mca::ClassWeights{0, 0.1, 0.15, 0.2, 0.25, 0.3}},
         {{"Class 4"}},
         {{"c3", 1.0}}},
        {{"classes: a lower class weight rises above the others",
          {{"O", 1.0, {{"c1", 0.5}, {"c2", 0.1}, {"c3", 0.05}, {"c4", 0.35}}}},
          {{2, 2, 1, 1}, {2, 5, 4, 1}}},
         {{"Class 2", 19.5 / 48.5}}},
        {{"an objective driven to 0 (the other one would go to 1)",
          {{"O1", 0.3, {{"c1", 1.0}}}, {"O2", 0.7, {{"c2", 1.0}}}},
          {{5, 2}, {3, 2}}},
         {{"Class 3"}},
         {{"O1", 0.0}, {"O2", 1.0}}},
        {{"the same class everywhere: no weight separates the first two",
          twoObjectives,
          {{5, 5}, {5, 5}, {1, 2}}},
         {{""}, {"Class 1"}}},
        {{"an existing tie is at the current weight",
          {{"O", 1.0, {{"c1", 0.5}, {"c2", 0.5}}}},
          {{5, 1}, {1, 5}}},
         {{"c1", 0.5}}},
        {{"one class weight of 1: the others at 0 have tie values, it has none",
          {{"O", 1.0, {{"c1", 1.0}}}},
          {{5}, {3}},
          mca::ClassWeights{0, 0, 0, 0, 0, 1}},
         {{"Class 3", 0.5}}},
    };
}

// The false flag asks for the nearest weight of a pair, the true flag for all weights that have a
// tie value. Both lists must name the same pairs in the same order.
TEST(TieValues, EveryTieValueEqualisesItsPairAlone) {
    for (const Case& c : Cases()) {
        const Scenario& s = c.scenario;
        SCOPED_TRACE(s.what);
        const mca::McaModel model = mca_testing::WeightedModel(s.objectives, s.classes);
        const auto p = mca::RankingProblem::FromModel(model, s.classWeights);
        const std::vector<mca::TiePair> nearest = mca::TieValues(p, false);
        const std::vector<mca::TiePair> every = mca::TieValues(p, true);
        ASSERT_EQ(nearest.size(), c.nearest.size());
        ASSERT_EQ(every.size(), nearest.size());
        for (std::size_t i = 0; i < nearest.size(); ++i) {
            SCOPED_TRACE("pair " + std::to_string(i));
            const mca::TiePair& pair = nearest[i];
            EXPECT_EQ(every[i].upper, pair.upper);
            EXPECT_EQ(every[i].lower, pair.lower);
            if (*c.nearest[i].weight == '\0') {
                EXPECT_TRUE(pair.ties.empty());
                EXPECT_TRUE(every[i].ties.empty());
                // A pair with no tie value has an empty list, so there is no front element to look
                // at.
                continue;
            }
            ASSERT_EQ(pair.ties.size(), 1u);
            const mca::TieValue& t = pair.ties.front();
            EXPECT_EQ(mca::WeightName(p, t.weight), c.nearest[i].weight);
            if (c.nearest[i].tieValue) {
                EXPECT_NEAR(t.tieValue, *c.nearest[i].tieValue, 1e-12);
            }
            // The nearest is the first of the smallest |change| among all.
            for (const mca::TieValue& other : every[i].ties) {
                SCOPED_TRACE(mca::WeightName(p, other.weight));
                EXPECT_LE(std::fabs(t.change), std::fabs(other.change));
                if (other.weight == t.weight)
                    break;
                // A weight listed before the nearest must need a strictly larger change; with an
                // equal one, the earlier weight should have been reported. That is why O1 wins
                // over O2 when both move by 0.1.
                EXPECT_LT(std::fabs(t.change), std::fabs(other.change));
            }
            for (const mca::TieValue& tie : every[i].ties) {
                SCOPED_TRACE(mca::WeightName(p, tie.weight));
                EXPECT_GE(tie.tieValue, 0.0);
                EXPECT_LE(tie.tieValue, 1.0);
                EXPECT_DOUBLE_EQ(tie.change, tie.tieValue - tie.current);
                // upper and lower are alternative indices, not ranks, so they index the scores
                // directly.
                const std::vector<double> scores = ScoresWith(s, tie.weight, tie.tieValue);
                EXPECT_NEAR(scores[static_cast<std::size_t>(pair.upper)],
                            scores[static_cast<std::size_t>(pair.lower)], 1e-9);
            }
        }
        // The expected list applies to the first pair only.
        for (const auto& [name, value] : c.listed) {
            SCOPED_TRACE(name);
            const auto& ties = every.front().ties;
            const auto found = std::find_if(ties.begin(), ties.end(), [&](const mca::TieValue& t) {
                return mca::WeightName(p, t.weight) == name;
            });
            ASSERT_NE(found, ties.end());
            EXPECT_NEAR(found->tieValue, value, 1e-12);
        }
    }
}

// The pair is level when the global weight of c1 equals that of c2, since c3 cancels out. At O1 =
// 0.3 this needs c2 = 0.3 / 0.7, about 0.43, which is in range.
TEST(TieValues, WeightsWithoutATieValue) {
    // Weights of a group of one, and weights that cannot move the pair, are not listed.
    const Scenario s{"",
                     {{"O1", 0.3, {{"c1", 1.0}}}, {"O2", 0.7, {{"c2", 0.5}, {"c3", 0.5}}}},
                     {{5, 1, 4}, {1, 5, 4}}};
    const mca::McaModel model = mca_testing::WeightedModel(s.objectives, s.classes);
    const auto p = mca::RankingProblem::FromModel(model, s.classWeights);
    const std::vector<mca::TiePair> every = mca::TieValues(p, true);
    ASSERT_EQ(every.size(), 1u);
    std::vector<std::string> listed;
    for (const mca::TieValue& t : every[0].ties)
        listed.push_back(mca::WeightName(p, t.weight));
    // c1 is alone in its objective; c3 holds the same class for both, but moving it
    // moves c2.
    EXPECT_EQ(listed, (std::vector<std::string>{"O1", "O2", "c2", "c3", "Class 1", "Class 2",
                                                "Class 3", "Class 4", "Class 5"}));

    // With O1 at 0.6 no value of c2 or c3 brings the pair level.
    Scenario heavier = s;
    // Now c2 would have to be 0.6 / 0.4 = 1.5, beyond the largest possible weight, so neither c2
    // nor c3 can have a tie value.
    heavier.objectives[0].weight = 0.6;
    heavier.objectives[1].weight = 0.4;
    const auto q = mca::RankingProblem::FromModel(
        mca_testing::WeightedModel(heavier.objectives, heavier.classes), heavier.classWeights);
    const std::vector<mca::TiePair> pairs = mca::TieValues(q, true);
    for (const mca::TieValue& t : pairs.front().ties)
        EXPECT_NE(t.weight.kind, WeightKind::kCriterion) << mca::WeightName(q, t.weight);
}

// Scores are divided by the largest class weight, but both alternatives share that divisor, so a
// tie must hold even when another class becomes the largest.
TEST(TieValues, AClassWeightThatBecomesTheLargest) {
    // Picked by position, so the order of the cases matters here. The scenario is copied because
    // the returned list is gone after this statement.
    const Scenario s = Cases()[2].scenario;
    const mca::McaModel model = mca_testing::WeightedModel(s.objectives, s.classes);
    const auto p = mca::RankingProblem::FromModel(model, s.classWeights);
    const std::vector<mca::TiePair> every = mca::TieValues(p, true);
    ASSERT_EQ(every.size(), 1u);
    const mca::TieValue* class2 = nullptr;
    for (const mca::TieValue& t : every[0].ties)
        class2 = t.weight == mca::WeightId{WeightKind::kClass, 2} ? &t : class2;
    ASSERT_NE(class2, nullptr);
    // The other class weights once scaled: class 5 was the largest and no longer is.
    const double scale = (1.0 - class2->tieValue) / (1.0 - class2->current);
    // Class 2 ends at 19.5 / 48.5, about 0.40, while class 5 is scaled down to 16 / 48.5, about
    // 0.33.
    EXPECT_GT(class2->tieValue, s.classWeights[5] * scale);
}

}  // namespace
