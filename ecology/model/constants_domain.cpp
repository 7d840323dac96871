/*
 * Decides which range a constant must keep to and words the refusal when it does not. The texts
 * are predicates without a subject, so a caller can put the constant's name in front.
 */
#include "ecology/model/constants_domain.h"

#include <cmath>

namespace ecology {

ConstantDomain MeasureEffectDomain(int measure) {
    return measure == kSanitationMeasure ? ConstantDomain::Fraction : ConstantDomain::NotNegative;
}

std::optional<std::string> RefuseConstant(double value, ConstantDomain domain) {
    // Tested before the ranges because NaN makes each comparison below false and would otherwise
    // pass as valid.
    if (!std::isfinite(value))
        return "must be a finite number";
    switch (domain) {
        case ConstantDomain::Finite:
            break;
        case ConstantDomain::NotNegative:
            if (value < 0)
                return "must not be negative";
            break;
        case ConstantDomain::Fraction:
            // Both ends are allowed here: 0 and 1 pass, 1.01 is refused.
            if (value < 0 || value > 1)
                return "must lie between 0 and 1";
            break;
        case ConstantDomain::PositiveFraction:
            if (value <= 0 || value > 1)
                return "must lie above 0 and at most 1";
            break;
        case ConstantDomain::OpenFraction:
            if (value <= 0 || value >= 1)
                return "must lie above 0 and below 1";
            break;
        case ConstantDomain::NotZero:
            if (value == 0)
                return "must not be 0";
            break;
        case ConstantDomain::Positive:
            if (value <= 0)
                return "must be above 0";
            break;
    }
    return std::nullopt;
}

}  // namespace ecology
