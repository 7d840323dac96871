// The values of the model constants the computation can work with. Every value must be
// finite; growth factors and measure effects not negative, and the effect of measure 6
// (harbour sanitation) at most 1, as it enters as 1 - E (above 1 the harbour's TBT
// intensities turn negative and the whelk's reproduction has no real result); A and
// EPT divide, so not 0; SAFLEV is taken the logarithm of, so above 0.
#pragma once

#include <optional>
#include <string>

namespace ecology {

// Fraction is [0, 1], PositiveFraction (0, 1], OpenFraction (0, 1).
enum class ConstantDomain {
    Finite,
    NotNegative,
    Fraction,
    PositiveFraction,
    OpenFraction,
    NotZero,
    Positive,
};

// The measure whose effect enters as 1 - E.
inline constexpr int kSanitationMeasure = 6;

[[nodiscard]] ConstantDomain MeasureEffectDomain(int measure);

// Why `value` lies outside `domain` ("must not be negative", ...); nullopt when inside.
[[nodiscard]] std::optional<std::string> RefuseConstant(double value, ConstantDomain domain);

}  // namespace ecology
