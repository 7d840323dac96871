/*
 * Reaches a verdict in two steps: both values are rounded as printed, then their order is read
 * against the criterion's direction.
 */
#include "ecology/results/criterion_properties.h"

#include "ecology/results/format_real.h"

namespace ecoresults {

bool HigherIsBetter(int i) {
    return i == 0 || i == 1 || (i >= 6 && i <= 9);
}

int CriterionDecimals(int i) {
    return i >= 6 && i <= 9 ? 2 : 0;
}

Comparison Compare(int i, double value, double reference, int decimals) {
    value = ShownReal(value, decimals);
    reference = ShownReal(reference, decimals);
    if (value == reference)
        return Comparison::kEqual;
    const bool higher = value > reference;
    // On criterion 2, where lower is better, 5 against 3 gives true == false, hence worse.
    return higher == HigherIsBetter(i) ? Comparison::kBetter : Comparison::kWorse;
}

}  // namespace ecoresults
