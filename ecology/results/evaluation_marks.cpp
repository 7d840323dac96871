/*
 * Marks the cases criterion by criterion in two passes: the first finds the extremes of the
 * rounded values, the second holds each case against them. The passes share one buffer of rounded
 * values, refilled for each criterion.
 */
#include "ecology/results/evaluation_marks.h"

#include <algorithm>

#include "ecology/results/criterion_properties.h"
#include "ecology/results/format_real.h"

namespace ecoresults {

namespace {
constexpr double kTrackerLimit = 1e37;
}  // namespace

std::vector<CaseMarks> MarkBestAndWorst(
    const std::vector<std::optional<ecology::EcoCriteria>>& cases) {
    std::vector<CaseMarks> marks(cases.size());
    for (CaseMarks& m : marks)
        m.fill(Mark::kNone);
    // Each value as shown, made once: its text is what costs.
    std::vector<double> shown(cases.size());
    for (int i = 0; i < ecology::kCriteriaCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const bool higher = HigherIsBetter(i);
        double best = higher ? -kTrackerLimit : kTrackerLimit;
        // The trackers start at opposite limits, so the first computable case within them replaces
        // both.
        double worst = -best;
        for (std::size_t j = 0; j < cases.size(); ++j) {
            if (!cases[j])
                continue;
            const double v = ShownReal((*cases[j])[k], CriterionDecimals(i));
            shown[j] = v;
            best = higher ? std::max(best, v) : std::min(best, v);
            worst = higher ? std::min(worst, v) : std::max(worst, v);
        }
        for (std::size_t j = 0; j < cases.size(); ++j) {
            // The buffer holds no value of this criterion for a case without criteria, so this
            // pass must skip the same cases as the first.
            if (!cases[j])
                continue;
            const double v = shown[j];
            // For 3, 5 and 5 with higher better, both fives are best and 3 is worst; a lone case
            // is best.
            if (higher ? v >= best : v <= best)
                marks[j][k] = Mark::kBest;
            else if (higher ? v <= worst : v >= worst)
                marks[j][k] = Mark::kWorst;
        }
    }
    return marks;
}

}  // namespace ecoresults
