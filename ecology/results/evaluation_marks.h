// The best and worst value of each criterion over the cases of the evaluation table:
// trackers start at -1e37 / +1e37 by the criterion's direction and follow every case
// that could be computed; a value at or beyond the best tracker is best, otherwise one
// at or beyond the worst is worst. When all cases agree, every one is best. Values are
// compared as the table shows them (the criterion's decimals): two that look the same
// get the same mark.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "ecology/model/eco_criteria.h"

namespace ecoresults {

enum class Mark { kNone, kBest, kWorst };
using CaseMarks = std::array<Mark, ecology::kCriteriaCount>;

// One entry per case, in order; a case without criteria (not computable) has no marks.
[[nodiscard]] std::vector<CaseMarks> MarkBestAndWorst(
    const std::vector<std::optional<ecology::EcoCriteria>>& cases);

}  // namespace ecoresults
