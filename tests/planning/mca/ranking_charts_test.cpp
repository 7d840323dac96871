#include "planning/mca/ranking_charts.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Two objectives (0.6, 0.4); C1 and C2 of the first with local weights 0.5 each, C3 of
// the second with 1: global weights 0.3, 0.3, 0.4. Class weights 1: 0.25, 2: 0.5,
// 3: 1 (the largest). A is in classes 3, 1 and none; B in 1, 3 and 2. By hand:
// A = 0.3 x 1 + 0.3 x 0.25 + 0 = 0.375, B = 0.3 x 0.25 + 0.3 x 1 + 0.4 x 0.5 = 0.575.
mca::RankingProblem SmallProblem() {
    mca::RankingProblem p;
    p.objectiveNames = {"O1", "O2"};
    p.criterionNames = {"C1", "C2", "C3"};
    p.objectiveOf = {0, 0, 1};
    p.alternativeNames = {"A", "B"};
    p.alternatives = 2;
    p.classOf = {3, 1, 1, 3, -1, 2};
    p.weights.objectives = {0.6, 0.4};
    p.weights.criteria = {0.5, 0.5, 1.0};
    p.weights.classes = {0, 0.25, 0.5, 1.0, 0, 0};
    return p;
}

struct Expected {
    const char* what;
    charts::ChartModel chart;
    int points;
    int sets;
    std::vector<double> data;
    std::vector<std::string> labels;
    std::vector<std::string> legend;
    std::string title;
    bool stacked;
};

TEST(RankingChartsTest, ChartsOfASmallRankingMatchValuesWorkedByHand) {
    const mca::RankingProblem p = SmallProblem();
    mca::RankFrequencies f;
    f.samples = 4;
    f.alternatives = 2;
    f.counts = {1, 3, 3, 1};  // A: rank 1 once, rank 2 three times; B the other way
    mca::RankFrequencies none = f;
    none.samples = 0;
    none.counts = {0, 0, 0, 0};
    const std::vector<mca::TiePair> pairs = {
        {1, 0, 0.2, {{{mca::WeightKind::kCriterion, 2}, 0.4, 0.1, -0.3}}},
        {0, 1, 0.0, {}},  // no weight ties this pair: no bar
        {1,
         0,
         0.2,
         {{{mca::WeightKind::kObjective, 0}, 0.6, 0.9, 0.3},
          {{mca::WeightKind::kClass, 2}, 0.5, 0.05, -0.45}}},
    };
    const std::vector<Expected> cases = {
        {"contributions, highest score first",
         mca::ScoreContributionChart(p),
         2,
         3,
         {0.075, 0.3, 0.2, 0.3, 0.075, 0.0},
         {"B", "A"},
         {"C1", "C2", "C3"},
         "Scores by criterion (class weight x global weight)",
         true},
        {"rank frequencies in percent",
         mca::RankFrequencyChart(p, f),
         2,
         2,
         {25, 75, 75, 25},
         {"A", "B"},
         {"Rank 1", "Rank 2"},
         "Rank frequencies (% of 4 samples)",
         true},
        {"no samples: no shares",
         mca::RankFrequencyChart(p, none),
         2,
         2,
         {0, 0, 0, 0},
         {"A", "B"},
         {"Rank 1", "Rank 2"},
         "Rank frequencies (% of 0 samples)",
         true},
        {"tie values beside the current weights",
         mca::TieValueChart(p, pairs),
         3,
         2,
         {0.4, 0.1, 0.6, 0.9, 0.5, 0.05},
         {"B/A: C3", "B/A: O1", "B/A: Class 2"},
         {"Current weight", "Tie value"},
         "Tie values against the current weights",
         false},
    };
    for (const Expected& e : cases) {
        SCOPED_TRACE(e.what);
        EXPECT_EQ(e.chart.points, e.points);
        EXPECT_EQ(e.chart.sets, e.sets);
        ASSERT_EQ(e.chart.data.size(), e.data.size());
        for (std::size_t i = 0; i < e.data.size(); ++i)
            EXPECT_DOUBLE_EQ(e.chart.data[i], e.data[i]) << "value " << i;
        EXPECT_EQ(e.chart.labels, e.labels);
        EXPECT_EQ(e.chart.legend, e.legend);
        EXPECT_EQ(e.chart.title, e.title);
        EXPECT_EQ(e.chart.Stacked(), e.stacked);
    }
}

// The parts of a bar add up, bit for bit, to the score the ranking step shows.
TEST(RankingChartsTest, ContributionsAddUpToTheScores) {
    const mca::RankingProblem p = SmallProblem();
    const std::vector<double> scores = p.Scores(p.weights);
    for (int k = 0; k < p.alternatives; ++k) {
        double sum = 0;
        for (int c = 0; c < 3; ++c)
            sum += mca::Contribution(p, c, k);
        EXPECT_EQ(sum, scores[static_cast<std::size_t>(k)]) << p.alternativeNames[k];
    }
    mca::RankingProblem zero = p;
    zero.weights.classes = {};
    EXPECT_EQ(mca::Contribution(zero, 0, 0), 0.0);
}

}  // namespace
