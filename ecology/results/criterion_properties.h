// How the case tables, reports and charts treat each of the thirteen criteria: which
// direction is better, how many decimals are shown, and the order of the rows in the
// case analysis window (its labels put the common heart-urchin before the whelk).
#pragma once

#include <array>

#include "ecology/model/eco_criteria.h"

namespace ecoresults {

// True when a higher value of criterion i is better (0, 1 and 6 to 9).
[[nodiscard]] bool HigherIsBetter(int i);
// Decimals of criterion i in tables and reports: 2 for the population risk values.
[[nodiscard]] int CriterionDecimals(int i);

// Criterion shown in row r of the case analysis window.
inline constexpr std::array<int, ecology::kCriteriaCount> kAnalysisRowCriterion = {
    0, 1, 2, 3, 4, 5, 7, 6, 8, 9, 10, 11, 12};

enum class Comparison { kEqual, kBetter, kWorse };
// Whether `value` is better or worse than `reference` on criterion i, as a reader sees
// them with `decimals` decimals: values that look the same are equal, whatever their
// digits beyond (47.147417 and 47.147365 shown as 47).
[[nodiscard]] Comparison Compare(int i, double value, double reference, int decimals);

}  // namespace ecoresults
