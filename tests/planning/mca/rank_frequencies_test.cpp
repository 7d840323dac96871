#include "planning/mca/rank_frequencies.h"

#include <gtest/gtest.h>

#include "planning/mca/ranking.h"
#include "tests/planning/mca/weighted_model.h"

namespace {

using mca_testing::ObjectiveSpec;

const std::vector<ObjectiveSpec> kObjectives = {
    {"O1", 0.5, {{"c1", 0.6}, {"c2", 0.4}}},
    {"O2", 0.3, {{"c3", 1.0}}},
    {"O3", 0.2, {{"c4", 0.5}, {"c5", 0.25}, {"c6", 0.25}}},
};
const std::vector<std::vector<int>> kClasses = {
    {5, 1, 3, 2, 4, 0}, {1, 5, 4, 3, 3, 2}, {3, 3, 3, 3, 3, 3}, {5, 1, 3, 2, 4, 0}};

mca::RankingProblem Problem() {
    return mca::RankingProblem::FromModel(mca_testing::WeightedModel(kObjectives, kClasses),
                                          mca::McaModel::InitialClassWeights());
}

TEST(RankingProblem, ScoresAsTheRankingStepBitForBit) {
    mca::McaModel m = mca_testing::WeightedModel(kObjectives, kClasses);
    // Criteria with fewer children than alternatives, and a class outside 1 to 5.
    m.Nodes.At(2)->FirstChild->NextSibling->ClassIndex = 9;  // c1 of A1
    m.CurrentIndex = 0;
    m.AddChild("O4", "", "New Scenario", "New Strategy", mca::kNoCriterion);
    m.AddChild("bare", "", "New Scenario", "New Strategy", mca::kNoCriterion);
    for (const mca::ClassWeights& w :
         {mca::McaModel::InitialClassWeights(), mca::ClassWeights{0, 0.3, 0.1, 0.2, 0.25, 0.15},
          mca::ClassWeights{}}) {
        const auto p = mca::RankingProblem::FromModel(m, w);
        EXPECT_EQ(p.Scores(p.weights), mca::ScoreAlternatives(m, w));
    }
}

TEST(RankingProblem, OrderIsHighestFirstWithTiesInListOrder) {
    const std::vector<double> scores{0.5, 1.0, 0.5, 0.25, 1.0};
    EXPECT_EQ(mca::RankingOrder(scores), (std::vector<int>{1, 4, 0, 2, 3}));
}

TEST(SplitMix64, KnownSequence) {
    // The first outputs for seed 0 and seed 1234567 as the generator is published.
    mca::SplitMix64 zero(0);
    EXPECT_EQ(zero.Next(), 0xe220a8397b1dcdafULL);
    EXPECT_EQ(zero.Next(), 0x6e789e6aa1b965f4ULL);
    mca::SplitMix64 other(1234567);
    EXPECT_EQ(other.Next(), 6457827717110365317ULL);
    EXPECT_EQ(other.Next(), 3203168211198807973ULL);
    mca::SplitMix64 unit(7);
    for (int i = 0; i < 1000; ++i) {
        const double u = unit.NextUnit();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}

TEST(RankFrequencies, CountsEveryRankOfEverySample) {
    const mca::RankingProblem p = Problem();
    const mca::RankFrequencies f = mca::SampleRanks(p, 500, 0.3, 42);
    ASSERT_EQ(f.alternatives, 4);
    for (int k = 0; k < f.alternatives; ++k) {
        int total = 0;
        for (int r = 1; r <= f.alternatives; ++r)
            total += f.Count(k, r);
        EXPECT_EQ(total, 500) << "alternative " << k;
    }
    // A0 and A3 hold the same classes: they always share a rank, and so never take the
    // rank below one another.
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(f.Count(0, r), f.Count(3, r));
    // The same seed gives the same counts, another seed others.
    EXPECT_EQ(mca::SampleRanks(p, 500, 0.3, 42).counts, f.counts);
    EXPECT_NE(mca::SampleRanks(p, 500, 0.3, 43).counts, f.counts);
}

TEST(RankFrequencies, NoSpreadGivesTheRankingEverySample) {
    const mca::RankingProblem p = Problem();
    const std::vector<int> ranks = mca::RanksOf(p.Scores(p.weights));
    int reported = 0;
    const mca::RankFrequencies f =
        mca::SampleRanks(p, 2500, 0.0, 1, [&](int done) { reported = done; });
    EXPECT_EQ(reported, 2500);
    for (int k = 0; k < 4; ++k) {
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(f.Count(k, r), r == ranks[static_cast<std::size_t>(k)] ? 2500 : 0);
    }
}

TEST(RankFrequencies, OneSampleByHand) {
    // One objective, two criteria: the draws go objective, c1, c2, classes 1 to 5.
    const std::vector<ObjectiveSpec> objectives = {{"O", 1.0, {{"c1", 0.5}, {"c2", 0.5}}}};
    const auto p =
        mca::RankingProblem::FromModel(mca_testing::WeightedModel(objectives, {{5, 1}, {1, 5}}),
                                       mca::McaModel::InitialClassWeights());
    mca::SplitMix64 random(9);
    const double spread = 0.5;
    double u[8];
    for (double& x : u)
        x = random.NextUnit();
    const double c1 = 0.5 * (1.0 + spread * (2.0 * u[1] - 1.0));
    const double c2 = 0.5 * (1.0 + spread * (2.0 * u[2] - 1.0));
    // The class weights keep their order under a spread of 0.5 only when drawn so; the
    // pair's order follows c1 against c2 whenever class 5 stays above class 1.
    const double w1 = p.weights.classes[1] * (1.0 + spread * (2.0 * u[3] - 1.0));
    const double w5 = p.weights.classes[5] * (1.0 + spread * (2.0 * u[7] - 1.0));
    ASSERT_GT(w5, w1);
    ASSERT_NE(c1, c2);
    const mca::RankFrequencies f = mca::SampleRanks(p, 1, spread, 9);
    EXPECT_EQ(f.Count(0, 1), c1 > c2 ? 1 : 0);
    EXPECT_EQ(f.Count(1, 1), c1 > c2 ? 0 : 1);
}

}  // namespace
