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

// Powers of one base: the logarithm is taken once, and every power equals
// RealPower(base, exponent) bit for bit (for series over many exponents).
class RealPowerOf {
  public:
    explicit RealPowerOf(double base)
        : base_(base),
          log_(base > 0.0   ? std::log(base)
               : base < 0.0 ? std::log(-base)
                            : 0.0) {}

    double operator()(double exponent) const {
        if (exponent == 0.0)
            return 1.0;
        if (std::isnan(base_) || std::isnan(exponent))
            return std::numeric_limits<double>::quiet_NaN();
        if (base_ == 0.0)
            return 0.0;
        if (base_ > 0.0)
            return std::exp(exponent * log_);
        if (!std::isfinite(exponent) || std::nearbyint(exponent) != exponent)
            return std::numeric_limits<double>::quiet_NaN();
        const double magnitude = std::exp(exponent * log_);
        return std::fmod(exponent, 2.0) != 0.0 ? -magnitude : magnitude;
    }

  private:
    double base_;
    double log_;  // ln |base|; 0 for a zero or NaN base (unused then)
};

inline double RealPower(double base, double exponent) {
    return RealPowerOf(base)(exponent);
}

}  // namespace core
