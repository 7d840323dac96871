/*
 * Turns disturbance intensities into population risks in stages, each reading what earlier stages
 * wrote into the result. Prepare must have filled the constants first. CalculateRam sums
 * intensities into totals, turns these into survival factors (a series) and reproduction factors
 * (a logistic curve), combines them per species, and derives the risks and distributions from
 * them. NaN marks a value outside the domain and passes on through the products and sums, so one
 * bad area also makes the species' total risk NaN.
 */
#include "risklib/ram_calculation.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "common/core/real_power.h"

namespace risklib {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The highest power taken is the 12th, and 1e20^12 = 1e240 is still well inside the range of a
// double.
constexpr double kFinitePowersBound = 1e20;

enum Species : int { kGuillemot = 0, kPlaice = 1, kWhelk = 2, kUrchin = 3 };
enum Disturbance : int { kTbt = 0, kBeamtrawl = 1, kSand = 2, kOil = 3, kPcb = 4 };
enum Effect : int { kSurvival = 0, kReproduction = 1 };

struct Serves {
    int species;
    int type;
};

// Which (species, disturbance type) each relation record serves.
constexpr Serves kSurvivalServes[core::kSurvivalRelations] = {
    {kGuillemot, kOil}, {kPlaice, kBeamtrawl}, {kWhelk, kBeamtrawl},
    {kWhelk, kSand},    {kUrchin, kBeamtrawl}, {kUrchin, kSand},
};
constexpr Serves kReproductionServes[core::kReproductionRelations] = {
    {kGuillemot, kPcb}, {kPlaice, kPcb}, {kWhelk, kTbt}};

// The table calls this for n up to 12 at compile time. 13! = 6227020800 exceeds 32 bits, and the
// overflow would stop the constant evaluation, so a longer series needs a wider type.
constexpr std::int32_t Factorial(std::int32_t n) {
    return n > 1 ? n * Factorial(n - 1) : 1;
}

// n! for n = 0..12 in signed 32-bit integers, as doubles for the series' divisions.
constexpr auto kFactorial = [] {
    std::array<double, kSeriesTerms + 1> table{};
    for (int n = 0; n <= kSeriesTerms; ++n)
        table[n] = static_cast<double>(Factorial(n));
    return table;
}();
static_assert(Factorial(12) == 479001600);

// The curve passes halfway between 1 and Minimum at X = EC50, where the denominator is 2: a
// Minimum of 0.2 gives 0.2 + 0.8 / 2 = 0.6.
double Logistic(double X, const core::ReproductionRelationValues& rel) {
    if (rel.EC50 == 0.0)
        return kNaN;
    const double denominator = 1.0 + core::RealPower(X / rel.EC50, rel.Slope);
    // Reached with a negative ratio, such as X / EC50 = -1 and a slope of 1.
    if (denominator == 0.0)
        return kNaN;
    return rel.Minimum + (1.0 - rel.Minimum) / denominator;
}

// R * repro * (S*cy)^ty * ((S*ca)^ta - 1) / ln(S*ca) * TrendFactor.
double RiskPerArea(double S, double R, const core::PopulationParameterValues& p,
                   double TrendFactor) {
    const double q = S * p.c_adult;
    // ln q does not exist for q <= 0 and is a zero divisor at q = 1. The negated comparison also
    // catches a NaN. Below 1 the numerator and the logarithm are both negative, so the quotient
    // stays positive: q = 0.5 with t_adult = 2 gives -0.75 / -0.693, about 1.08.
    if (!(q > 0.0) || q == 1.0)
        return kNaN;
    return R * p.repro * core::RealPower(S * p.c_young, p.t_young) *
           (core::RealPower(q, p.t_adult) - 1.0) / std::log(q) * TrendFactor;
}

}  // namespace

void SeriesPowers(double base, SeriesTerms& powers) noexcept {
    // One object serves all twelve exponents of the same base.
    const core::RealPowerOf power(base);
    powers[0] = 1.0;
    for (int n = 1; n <= kSeriesTerms; ++n)
        powers[n] = power(static_cast<double>(n));
}

double ExposureSeries(const SeriesTerms& powersOfI, const SeriesTerms& powersOfB) noexcept {
    double sum = 1.0;
    for (int n = 1; n <= kSeriesTerms; ++n)
        sum += powersOfI[n] * powersOfB[n] / kFactorial[n];
    return sum;
}

void Prepare(const core::RamConstantValues& values, PreparedRamConstants& prepared) noexcept {
    prepared.values = values;
    for (int r = 0; r < core::kSurvivalRelations; ++r) {
        SeriesPowers(values.SurvivalRelation[r].Survival, prepared.powersOfSurvival[r]);
        // Zero times infinity is NaN, not 0, so CalculateRam may skip the series for a zero total
        // only when this flag holds.
        bool finite = true;
        for (const double p : prepared.powersOfSurvival[r])
            finite = finite && std::isfinite(p);
        prepared.survivalPowersFinite[r] = finite;
    }
}

void CalculateRam(const PreparedRamConstants& prepared, const core::IntensityTable& in,
                  core::RamResult& out, double TrendFactor, double TimeHorizon) noexcept {
    const core::RamConstantValues& k = prepared.values;
    const auto& L = in.Value;
    // Pairs of species and disturbance without a relation stay 0, and PopulationRisk starts at 0
    // for the sum further down.
    std::memset(&out, 0, sizeof out);

    for (int a = 0; a < core::kRamAreas; ++a) {
        // Rows 0 to 9 of the intensity table each feed exactly one of the five totals.
        out.DisturbanceTotal[a][kTbt] = L[6][a] + L[9][a] + L[2][a] + L[1][a];
        out.DisturbanceTotal[a][kBeamtrawl] = L[3][a];
        out.DisturbanceTotal[a][kSand] = L[5][a];
        out.DisturbanceTotal[a][kOil] = L[0][a] + L[4][a];
        out.DisturbanceTotal[a][kPcb] = L[7][a] + L[8][a];
    }

    // Per area, the powers of each disturbance total are shared by the series that
    // use them (the same values as taking them term by term).
    auto& E = out.EffectFactor;
    for (int a = 0; a < core::kRamAreas; ++a) {
        // Left unset until havePowers says otherwise. Both arrays start afresh for each area,
        // since the totals differ; within an area the beam trawl powers, for instance, serve three
        // species.
        SeriesTerms powersOfTotal[core::kRamDisturbanceTypes];
        bool havePowers[core::kRamDisturbanceTypes] = {};
        for (int r = 0; r < core::kSurvivalRelations; ++r) {
            const Serves s = kSurvivalServes[r];
            const double I = out.DisturbanceTotal[a][s.type];
            const double b = k.SurvivalRelation[r].Survival;
            const double m = k.SurvivalRelation[r].Minimum;
            double series = 1.0;
            // With a zero total or a zero survival fraction every term is exactly 0, as
            // long as the other factor's powers are finite (|I| <= 1e20 keeps I^12 so).
            const bool zeroTerms = (I == 0.0 && prepared.survivalPowersFinite[r]) ||
                                   (b == 0.0 && std::fabs(I) <= kFinitePowersBound);
            // A NaN total fails both tests above and goes through the series, so it still reaches
            // the result.
            if (!zeroTerms) {
                if (!havePowers[s.type]) {
                    SeriesPowers(I, powersOfTotal[s.type]);
                    havePowers[s.type] = true;
                }
                series = ExposureSeries(powersOfTotal[s.type], prepared.powersOfSurvival[r]);
            }
            // The series approximates e^(I*b), so the factor is close to m + (1 - m) * e^(-I * (1
            // - b)): with I = 2, b = 0.5 and m = 0 that is e^-1, about 0.37. For large I*b the
            // twelve terms fall short of the exponential.
            E[s.species][s.type][kSurvival][a] = (1.0 - m) * std::exp(-I) * series + m;
        }
        for (int r = 0; r < core::kReproductionRelations; ++r) {
            const Serves s = kReproductionServes[r];
            E[s.species][s.type][kReproduction][a] =
                Logistic(out.DisturbanceTotal[a][s.type], k.ReproductionRelation[r]);
        }
    }

    auto& SR = out.IntegratedSurvivalReproduction;
    for (int a = 0; a < core::kRamAreas; ++a) {
        SR[kGuillemot][kSurvival][a] = E[kGuillemot][kOil][kSurvival][a];
        SR[kGuillemot][kReproduction][a] = E[kGuillemot][kPcb][kReproduction][a];
        SR[kPlaice][kSurvival][a] = E[kPlaice][kBeamtrawl][kSurvival][a];
        SR[kPlaice][kReproduction][a] = E[kPlaice][kPcb][kReproduction][a];
        // Two disturbances act on this species and their survival factors multiply: 0.9 and 0.8
        // leave 0.72.
        SR[kWhelk][kSurvival][a] =
            E[kWhelk][kSand][kSurvival][a] * E[kWhelk][kBeamtrawl][kSurvival][a];
        SR[kWhelk][kReproduction][a] = E[kWhelk][kTbt][kReproduction][a];
        SR[kUrchin][kSurvival][a] =
            E[kUrchin][kBeamtrawl][kSurvival][a] * E[kUrchin][kSand][kSurvival][a];
        // No relation covers this species' reproduction. The factor must be 1, because the 0 left
        // by the clearing would make its risk 0.
        SR[kUrchin][kReproduction][a] = 1.0;
    }

    for (int a = 0; a < core::kRamAreas; ++a) {
        for (int s = 0; s < core::kRamSpecies; ++s) {
            out.PopulationRiskPerArea[s][a] =
                RiskPerArea(SR[s][kSurvival][a], SR[s][kReproduction][a], k.PopulationParameters[s],
                            TrendFactor);
        }
    }

    for (int s = 0; s < core::kRamSpecies; ++s) {
        double total = 0.0;
        for (int a = 0; a < core::kRamAreas; ++a)
            total += k.SpeciesAbundance[s][a];
        for (int a = 0; a < core::kRamAreas; ++a) {
            // The area's share of the species: 30 out of 120 gives 0.25. A species with no
            // abundance anywhere has no shares.
            out.CurrentDistribution[s][a] = total == 0.0 ? kNaN : k.SpeciesAbundance[s][a] / total;
        }
    }

    for (int s = 0; s < core::kRamSpecies; ++s) {
        for (int a = 0; a < core::kRamAreas; ++a) {
            out.WeightedPopulationRisk[s][a] =
                out.PopulationRiskPerArea[s][a] * out.CurrentDistribution[s][a];
        }
    }

    for (int s = 0; s < core::kRamSpecies; ++s) {
        for (int a = 0; a < core::kRamAreas; ++a)
            out.PopulationRisk[s] += out.WeightedPopulationRisk[s][a];
    }

    // The generation time is taken as twice the duration of the young stadium.
    for (int a = 0; a < core::kRamAreas; ++a) {
        for (int s = 0; s < core::kRamSpecies; ++s) {
            const double risk = out.PopulationRiskPerArea[s][a];
            const double generation = 2.0 * k.PopulationParameters[s].t_young;
            // The risk acts as a growth factor per generation, so the share is multiplied by
            // risk^(TimeHorizon / generation): t_young = 2 makes a generation of 4, and a risk of
            // 0.81 over a horizon of 8 gives 0.81^2, about 0.66. The products are not rescaled, so
            // a species' values need not add up to 1.
            out.ExpectedDistribution[s][a] =
                (!(risk > 0.0) || generation == 0.0)
                    ? kNaN
                    : out.CurrentDistribution[s][a] *
                          std::exp(std::log(risk) / generation * TimeHorizon);
        }
    }
}

}  // namespace risklib
