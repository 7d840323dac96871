// The pictures of the ranking step and its robustness, as chart models:
// - the scores: one bar per alternative, highest score first, split into its criteria's
//   contributions (class weight of its class / largest class weight x the criterion's
//   global weight), so the parts add up to the score the ranking shows;
// - the rank frequencies: one bar per alternative, stacked by rank, each part the share
//   (%) of the samples in which it took that rank;
// - the tie values: per tie row (upper / lower: weight) the weight's current value beside
//   the value at which the two places swap.
#pragma once

#include <vector>

#include "common/charts/chart_model.h"
#include "planning/mca/rank_frequencies.h"
#include "planning/mca/ranking_problem.h"
#include "planning/mca/tie_values.h"

namespace mca {

// Contribution of criterion c to alternative k's score with the problem's own weights;
// 0 when the alternative's class there adds nothing or no class weight is positive.
[[nodiscard]] double Contribution(const RankingProblem& p, int criterion, int alternative);

[[nodiscard]] charts::ChartModel ScoreContributionChart(const RankingProblem& p);
[[nodiscard]] charts::ChartModel RankFrequencyChart(const RankingProblem& p,
                                                    const RankFrequencies& f);
[[nodiscard]] charts::ChartModel TieValueChart(const RankingProblem& p,
                                               const std::vector<TiePair>& pairs);

}  // namespace mca
