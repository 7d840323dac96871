/*
 * Builds chart models from a ranking problem, its rank frequencies and its tie values. Each
 * builder fills a flat data vector row by row, one row per label and one value per series, and
 * hands it to MakeChart with matching counts. Labels and data must therefore be appended in step.
 * Contribution supplies the single segments of the score chart.
 */
#include "planning/mca/ranking_charts.h"

#include <string>

namespace mca {

namespace {
const std::string& AlternativeName(const RankingProblem& p, int k) {
    return p.alternativeNames[static_cast<std::size_t>(k)];
}
}  // namespace

double Contribution(const RankingProblem& p, int criterion, int alternative) {
    const RankingWeights& w = p.weights;
    double largest = 0.0;
    // The search starts at class 1, so the weight at index 0 never sets the scale.
    for (std::size_t c = 1; c < w.classes.size(); ++c) {
        if (w.classes[c] > largest)
            largest = w.classes[c];
    }
    // A negative class contributes nothing and has to be caught before it is used as an index
    // below.
    const int cls = p.ClassAt(criterion, alternative);
    if (cls < 0 || !(largest > 0.0))
        return 0.0;
    const auto c = static_cast<std::size_t>(criterion);
    const double global = w.criteria[c] * w.objectives[static_cast<std::size_t>(p.objectiveOf[c])];
    return w.classes[static_cast<std::size_t>(cls)] / largest * global;
}

charts::ChartModel ScoreContributionChart(const RankingProblem& p) {
    const std::vector<int> order = RankingOrder(p.Scores(p.weights));
    const int criteria = static_cast<int>(p.criterionNames.size());
    std::vector<double> data;
    std::vector<std::string> labels;
    // Bars follow the ranking order, not list order. With 2 criteria, the second alternative in
    // that order fills data[2] and data[3].
    for (const int k : order) {
        labels.push_back(AlternativeName(p, k));
        for (int c = 0; c < criteria; ++c)
            data.push_back(Contribution(p, c, k));
    }
    charts::ChartModel m = charts::MakeChart(static_cast<int>(order.size()), criteria,
                                             std::move(data), std::move(labels), p.criterionNames,
                                             "Scores by criterion (class weight x global weight)",
                                             charts::kStackedBars);
    m.verticalLabels = true;
    return m;
}

charts::ChartModel RankFrequencyChart(const RankingProblem& p, const RankFrequencies& f) {
    std::vector<double> data;
    std::vector<std::string> labels;
    std::vector<std::string> legend;
    for (int r = 1; r <= f.alternatives; ++r)
        legend.push_back("Rank " + std::to_string(r));
    // Here the bars stay in list order. Each sample gives an alternative exactly one rank, so its
    // row adds up to 100; a rank's total over the alternatives need not, because ties share ranks.
    for (int k = 0; k < f.alternatives; ++k) {
        labels.push_back(AlternativeName(p, k));
        // 250 hits in 1000 samples give 25.0. Starting with 100.0 keeps the arithmetic in floating
        // point, and 0 samples give 0 instead of a division by zero.
        for (int r = 1; r <= f.alternatives; ++r)
            data.push_back(f.samples > 0 ? 100.0 * f.Count(k, r) / f.samples : 0.0);
    }
    charts::ChartModel m = charts::MakeChart(
        f.alternatives, f.alternatives, std::move(data), std::move(labels), std::move(legend),
        "Rank frequencies (% of " + std::to_string(f.samples) + " samples)", charts::kStackedBars);
    m.verticalLabels = true;
    return m;
}

charts::ChartModel TieValueChart(const RankingProblem& p, const std::vector<TiePair>& pairs) {
    std::vector<double> data;
    std::vector<std::string> labels;
    for (const TiePair& pair : pairs) {
        // A pair adds one label and two values per tie, and nothing when it has no ties.
        for (const TieValue& t : pair.ties) {
            labels.push_back(AlternativeName(p, pair.upper) + "/" + AlternativeName(p, pair.lower) +
                             ": " + WeightName(p, t.weight));
            data.push_back(t.current);
            data.push_back(t.tieValue);
        }
    }
    // The count is taken before the call because arguments are evaluated in no fixed order, and
    // labels might already be moved from.
    const int points = static_cast<int>(labels.size());
    charts::ChartModel m = charts::MakeChart(
        points, 2, std::move(data), std::move(labels), {"Current weight", "Tie value"},
        "Tie values against the current weights", charts::kGroupedBars);
    m.verticalLabels = true;
    return m;
}

}  // namespace mca
