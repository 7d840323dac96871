/*
 * Compares the people, capital and farmland exposed to typhoons and floods with the present,
 * counts the people made homeless by erosion and rates the protection of the coast. The functions
 * depend on their HazardInputs alone and keep no state. ChangeAffected fills both the typhoon and
 * the flood sums, because the flood sums build on the typhoon sums, and picks one pair at the end.
 * Climate enters twice there: through the factors on the new exposure and through the probability
 * factor on the ratio.
 */
#include "planning/engine/floods.h"

#include <cmath>

namespace engine {
namespace {

// Flood factor fF, typhoon factor fT, flood and typhoon probability factors pF, pT.
struct ClimateFactors {
    double flood;
    double typhoon;
    double floodProbability;
    double typhoonProbability;
};

// Only the sign of `c` counts: a value above 0, even 0.1, takes the last row. The first row is all
// ones, which leaves the present unchanged.
ClimateFactors ClimateFactorsOf(double c) {
    if (c < 0.0)
        return {1.0, 1.0, 1.0, 1.0};
    if (c == 0.0)
        return {1.2, 1.1, 1.5, 1.5};
    return {1.4, 1.3, 2.5, 3.0};
}

double ClimateMultiplier(double c) {
    if (c < 0.0)
        return 1.0;
    return c == 0.0 ? 2.0 : 8.0;
}

constexpr double kBasePopulation = 850.0;
// One index means the same group in all three arrays, and the shares add up to 1.
constexpr std::array<double, 2> kGroupShare = {0.2, 0.8};
constexpr std::array<double, 2> kGroupTyphoon = {0.3, 0.4};
constexpr std::array<double, 2> kGroupFlood = {0.3, 0.6};

constexpr SectorVector kCapitalPerInvestment = {10, 10, 10, 10, 20, 20, 10};
constexpr SectorVector kSectorTyphoon = {0.1, 0.5, 0.5, 0.3, 0.3, 0.3, 0.3};
constexpr SectorVector kSectorFlood = {0.8, 0.3, 0.1, 0.3, 0.3, 0.3, 0.3};

constexpr double kBaseFarmland = 2856.0 + 110.0;
constexpr double kFarmlandTyphoon = 0.2;
constexpr double kFarmlandFlood = 0.4;

constexpr double kDesignExceedance = 0.001;  // the coastal option's design value

// Typhoon and flood sums, new and base.
struct Sums {
    double typhoonNew = 0.0;
    double typhoonBase = 0.0;
    double floodNew = 0.0;
    double floodBase = 0.0;
};

// Per cent change of new against base exposure, scaled by the probability factor; no
// base exposure gives no change.
double PercentChange(double now, double base, double probability) {
    if (base == 0.0)
        return 0.0;
    // New exposure of 110 against a base of 100 with a probability factor of 1.5 gives 1.65, a
    // change of 65 per cent.
    return (now / base * probability - 1.0) * 100.0;
}

}  // namespace

double ChangeAffected(const HazardInputs& in, Exposure exposure, Hazard hazard) {
    const ClimateFactors climate = ClimateFactorsOf(in.climateChange);
    // Each hazard adjusts its own factor; the typhoon sums inside the flood result keep
    // the climate row's typhoon factor.
    double fT = climate.typhoon;
    double fF = climate.flood;
    if (hazard == Hazard::kFlood && in.diversionCanal)
        fF *= 0.5;
    if (hazard == Hazard::kTyphoon && in.option != CoastalOption::kRetreat)
        fT = 0.3 * climate.flood;

    Sums s;
    switch (exposure) {
        case Exposure::kPeople: {
            for (int g = 0; g < 2; ++g) {
                const double base = kGroupShare[g] * kBasePopulation;
                const double now = in.population * kGroupShare[g];
                s.typhoonNew += now * kGroupTyphoon[g] * fT;
                s.typhoonBase += base * kGroupTyphoon[g];
            }
            const double base1 = kGroupShare[1] * kBasePopulation;
            const double now1 = in.population * kGroupShare[1];
            s.floodNew = s.typhoonNew + now1 * kGroupFlood[1] * fF;
            s.floodBase = s.typhoonBase + base1 * kGroupFlood[1];
            break;
        }
        case Exposure::kCapital: {
            for (int i = 0; i < kSectors; ++i) {
                const double base = in.baseInvestment[i] * kCapitalPerInvestment[i];
                const double now = in.investment[i] * kCapitalPerInvestment[i];
                // New and base sums use the same weights, so they differ only through the
                // investments and the climate factor. If the base investments are all 0, the base
                // sum is 0 and PercentChange reports no change.
                s.typhoonNew += now * kSectorTyphoon[i] * fT;
                s.typhoonBase += base * kSectorTyphoon[i];
            }
            constexpr int last = kSectors - 1;
            const double baseLast = in.baseInvestment[last] * kCapitalPerInvestment[last];
            const double nowLast = in.investment[last] * kCapitalPerInvestment[last];
            s.floodNew = s.typhoonNew + nowLast * kSectorFlood[last] * fF;
            s.floodBase = s.typhoonBase + baseLast * kSectorFlood[last];
            break;
        }
        case Exposure::kAgriculturalArea: {
            const double now = in.agricultureArea + in.shrimpArea;
            s.typhoonNew = now * kFarmlandTyphoon * fT;
            s.typhoonBase = kBaseFarmland * kFarmlandTyphoon;
            // The flood sum contains the typhoon sum. For the base farmland of 2966 km2 that is
            // 593.2 from typhoons plus 1186.4 from floods, 1779.6 in all.
            s.floodNew = s.typhoonNew + now * kFarmlandFlood * fF;
            s.floodBase = s.typhoonBase + kBaseFarmland * kFarmlandFlood;
            break;
        }
    }
    return hazard == Hazard::kTyphoon
               ? PercentChange(s.typhoonNew, s.typhoonBase, climate.typhoonProbability)
               : PercentChange(s.floodNew, s.floodBase, climate.floodProbability);
}

double Homeless(const HazardInputs& in) {
    // One per cent of the population, turned from thousands into persons: 850 gives 8500.
    const double p = in.population * 0.01 * 1000.0;
    double homeless = p;
    switch (in.option) {
        case CoastalOption::kProtect: {
            double share = 0.0;
            // Cells are numbered from 1. A single protected decade is enough to take a cell's
            // whole population share out of the count.
            for (int c = 1; c <= kErosionCells; ++c)
                if (in.beachNourishment[c] == 0)
                    share += kCellPopulationShare[c];
            homeless = p * share;
            break;
        }
        case CoastalOption::kAdapt:
            homeless = p * 0.2;
            break;
        case CoastalOption::kRetreat:
            homeless = p;
            break;
    }
    // The climate multiplier applies to whatever the option left. With 850 thousand people,
    // retreat and high climate change the result is 8500 x 8 = 68000; with 0 left it stays 0.
    return homeless * ClimateMultiplier(in.climateChange);
}

double ProtectionValue(const HazardInputs& in) {
    const double h = in.seaLevelRise100 / 100.0 + in.stormSurge100 / 100.0;
    // This is 10 to the power h - 3.4, so it grows tenfold for each unit of h.
    const double exceedance = std::exp((h - 3.4) * std::log(10.0));
    double coastal = 0.0;
    if (in.option == CoastalOption::kProtect) {
        // The design value is passed when h exceeds 0.4, and the term then equals h - 0.4: h = 1.4
        // gives 1. Without the test a lower h would give a negative term.
        if (exceedance > kDesignExceedance)
            coastal = std::log10(exceedance / kDesignExceedance);
        if (in.floodProtection)
            coastal += 45.0 * in.seaLevelRise100 / 100.0;
    }
    // Spreads a yearly amount per km2 evenly over the seconds of a year; 2856 km2 gives about
    // 108.7.
    const double supply = 1200000.0 * in.agricultureAfterShifts / (365.0 * 24.0 * 3600.0);
    // The term is a step, either 120 or 0. A discharge reduction of 20 per cent lowers the
    // threshold from 8.5 to 6.8.
    const double water = supply > 8.5 * (1.0 - in.dischargeReduction100 / 100.0) ? 120.0 : 0.0;
    return coastal + water;
}

}  // namespace engine
