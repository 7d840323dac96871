// The rapid assessment of how disturbance affects the four species in the five areas:
// disturbance totals, survival and reproduction effects, integrated factors,
// population risk per area and for the bay, current and expected distributions.
//
// Pure function of its arguments and the constants; outside the numerical domain
// (a logarithm of a non-positive number, a zero divisor, a negative base with a
// non-integral exponent) the affected outputs are quiet NaN.
#pragma once

#include "common/core/ram_layout.h"

namespace risklib {

void CalculateRam(const core::RamConstantValues& constants, const core::IntensityTable& intensities,
                  core::RamResult& result, double TrendFactor, double TimeHorizon) noexcept;

// 1 + sum over n = 1..12 of I^n * b^n / n!, with n! in signed 32-bit integers.
double ExposureSeries(double I, double b) noexcept;

}  // namespace risklib
