// The rapid assessment of how disturbance affects the four species in the five areas:
// disturbance totals, survival and reproduction effects, integrated factors,
// population risk per area and for the bay, current and expected distributions.
//
// A pure function of its arguments and the constants; outside the numerical domain
// (a logarithm of a non-positive number, a zero divisor, a negative base with a
// non-integral exponent) the affected outputs are quiet NaN.
#pragma once

#include "risklib/ram_layout.h"

namespace risklib {

inline constexpr int kSeriesTerms = 12;
using SeriesTerms = double[kSeriesTerms + 1];

// powers[n] = RealPower(base, n) for n = 0..12.
void SeriesPowers(double base, SeriesTerms& powers) noexcept;

// 1 + sum over n = 1..12 of I^n * b^n / n! from the powers of I and b, with n! in signed 32-bit
// integers (12! is the largest that fits).
double ExposureSeries(const SeriesTerms& powersOfI, const SeriesTerms& powersOfB) noexcept;

// The constants with what every call derives from them alone: the powers of each
// survival fraction of the exposure series.
struct PreparedRamConstants {
    core::RamConstantValues values;
    SeriesTerms powersOfSurvival[core::kSurvivalRelations];
    bool survivalPowersFinite[core::kSurvivalRelations];
};

void Prepare(const core::RamConstantValues& values, PreparedRamConstants& prepared) noexcept;

void CalculateRam(const PreparedRamConstants& constants, const core::IntensityTable& intensities,
                  core::RamResult& result, double TrendFactor, double TimeHorizon) noexcept;

}  // namespace risklib
