// The power function of the ecology model and the RAM library.
//
// Powers are computed as exp(exponent * ln(base)), with these special cases:
//   exponent = 0                      -> 1 (also for a zero or NaN base)
//   base = 0                          -> 0
//   base > 0                          -> exp(exponent * ln(base))
//   base < 0, exponent integral n     -> (-1)^n * exp(exponent * ln(-base))
//   base < 0, exponent not integral   -> quiet NaN (no real result)
//   base < 0, exponent infinite       -> quiet NaN (no parity)
//   NaN base or exponent              -> quiet NaN (except exponent 0)
// The parity of an integral exponent is taken with fmod on the double itself, so an
// exponent far beyond any integer type is classified correctly (every double above
// 2^53 is even).
//
// Header-only: the RAM library links nothing of the system and uses it too.
#pragma once

#include <cmath>
#include <limits>

namespace core {

inline double RealPower(double base, double exponent) {
    if (exponent == 0.0)
        return 1.0;
    if (std::isnan(base) || std::isnan(exponent))
        return std::numeric_limits<double>::quiet_NaN();
    if (base == 0.0)
        return 0.0;
    if (base > 0.0)
        return std::exp(exponent * std::log(base));
    if (!std::isfinite(exponent) || std::nearbyint(exponent) != exponent)
        return std::numeric_limits<double>::quiet_NaN();
    const double magnitude = std::exp(exponent * std::log(-base));
    return std::fmod(exponent, 2.0) != 0.0 ? -magnitude : magnitude;
}

}  // namespace core
