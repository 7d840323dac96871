// The export of the ranking's robustness (dialog 3450): the tie values of neighbouring
// places on the first sheet and, when ranks were sampled, how often each case took each
// rank on a second, the numbers at full precision shown at the dialog's decimals; the
// provenance of the alternatives' cases, then how the ranks were sampled.
#pragma once

#include <cstdint>
#include <ctime>
#include <vector>

#include "common/export/workbook.h"
#include "planning/mca/rank_frequencies.h"
#include "planning/mca/ranking_problem.h"
#include "planning/mca/tie_values.h"

namespace planning_export {

inline constexpr const char* kTieValuesSheet = "Tie values";
inline constexpr const char* kRankFrequenciesSheet = "Rank frequencies";

// How the ranks were sampled, and whether every weight's tie value was looked for.
struct RobustnessSampling {
    int samples = 0;
    double spread = 0.0;
    std::uint64_t seed = 0;
    bool everyWeight = false;
};

[[nodiscard]] exporting::Workbook RobustnessWorkbook(const mca::RankingProblem& problem,
                                                     const std::vector<mca::TiePair>& ties,
                                                     const mca::RankFrequencies& frequencies,
                                                     const RobustnessSampling& sampling,
                                                     exporting::Provenance provenance,
                                                     std::time_t exported);

}  // namespace planning_export
