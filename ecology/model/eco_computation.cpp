/*
 * Turns one scenario and one strategy into the criteria and detailed results of a case.
 * ComputeEcoCase clears both outputs, derives the growth factors and runs the stages in a fixed
 * order: activity factors scale the base intensities, the intensities feed the RAM call, and the
 * RAM totals and violation counts enter the socio-economic sums. Stages hand data on through the
 * shared results and criteria, except tourism income, which SocioEconomy returns for the last
 * stage. A stage moved forward would read zeros instead of its inputs.
 */
#include "ecology/model/eco_computation.h"

#include <cmath>
#include <cstddef>

#include "common/core/real_power.h"
#include "ecology/model/eco_scenario.h"
#include "ecology/model/eco_strategy.h"

namespace ecology {

namespace {

// The one area whose oil total feeds the oil criterion and the tourism income; the fishing sum
// uses the oil total of each area instead.
constexpr std::size_t kAreaB = 1;
// Disturbance types of the RAM result.
constexpr std::size_t kTbt = 0;
constexpr std::size_t kOil = 3;
constexpr std::size_t kPcb = 4;
// Species of the RAM result.
constexpr std::size_t kGuillemot = 0;
constexpr std::size_t kPlaice = 1;
constexpr std::size_t kWhelk = 2;
constexpr std::size_t kHeartUrchin = 3;

// Activity factor feeding each intensity code.
constexpr std::array<std::size_t, core::kRamIntensityCodes> kFactorOfCode = {0, 1, 2, 2, 2,
                                                                             3, 4, 5, 6, 6};

// (1 + x)^10 as exp(10 ln(1 + x)) - 1, with the 1 added back.
double TenYearGrowth(double x) {
    // For x = 0.02 this gives about 1.219. At x = -1 the result is 0, and below -1 the logarithm
    // yields NaN. Subtracting and adding 1 cancels on paper but can round the last bits, so
    // simplifying it may shift results slightly.
    return (std::exp(10.0 * std::log(1.0 + x)) - 1.0) + 1.0;
}

// Inputs read by every stage.
struct StageInputs {
    const EcoModelConstants& k;
    const EcoStrategy& strategy;
    // Ten-year growth of the scenario's Economy value; TP is the same for its Pollution value.
    double GF;
    double TP;
    double slr;

    double v(int i) const { return strategy.MeasureValue(i); }
    // The effect is a multiplier that m() blends in by the measure's value: effect 0.8 at value
    // 0.5 gives 1 + 0.5 * (0.8 - 1) = 0.9, and value 0 gives 1.
    double E(int i, std::size_t a) const { return k.MeasureEffect[static_cast<std::size_t>(i)][a]; }
    // Effect of measure i in area a scaled by its value (1 when inactive).
    double m(int i, std::size_t a) const { return 1.0 + v(i) * (E(i, a) - 1.0); }
};

// Fills the factors that Intensities and SocioEconomy read. Most are products of growth and
// measure multipliers, so a measure at value 0 drops out of m() without a special case.
void ActivityFactors(const StageInputs& in, EcoCaseResults& r) {
    const EcoModelConstants& k = in.k;
    // The season is a number of days, capped so that its share of the year stays at most 1. A
    // value of 0 stops fishing altogether, unlike the multiplier measures, where 0 means no
    // effect.
    double days = in.v(kFishingSeason);
    if (days > 365.0)
        days = 365.0;
    for (std::size_t a = 0; a < kAreaCount; ++a) {
        auto& f = r.ActivityFactors;
        f[0][a] = in.GF * k.Growth[0] * in.m(kChangeShipRoute, a) *
                  in.m(kIncreasedSurveillance, a) * in.m(kBilgewaterCollection, a);
        f[1][a] =
            in.GF * k.Growth[0] * in.m(kChangeShipRoute, a) * in.m(kAntiFoulingAlternative, a);
        f[2][a] = in.GF * k.Growth[1] * in.m(kMarinePark, a) * days / 365.0 *
                  in.m(kReallocateFishingGrounds, a);
        // Protection needs extra sand in proportion to the sea-level rise; with no rise or no
        // protection the last factor is 1.
        f[3][a] = in.GF * k.Growth[2] * in.m(kMarinePark, a) * in.m(kReallocateSandExtraction, a) *
                  (in.v(kIncreaseSandExtraction) + 1.0) *
                  (in.v(kProtect) * EcoModelConstants::kProtectionSandPerMetre * in.slr + 1.0);
        // Here the effect is the share removed, not a multiplier: value 1 with effect 0.3 leaves
        // 0.7. Growth plays no part. Factor 4 is harbour and 5 industry, the reverse of
        // SectorIndex, so the two numberings must not be mixed.
        f[4][a] = 1.0 - in.v(kHarbourSanitation) * in.E(kHarbourSanitation, a);
        f[5][a] = in.GF * k.Growth[3] * in.m(kReduceIndustrialDischarge, a);
        f[6][a] = in.TP;
    }
}

// Several codes share one factor: codes 2 to 4 all follow fishing (factor 2), and codes 8 and 9
// follow transboundary pollution (factor 6).
void Intensities(const core::RamConstantValues& ram, EcoCaseResults& r) {
    for (std::size_t c = 0; c < core::kRamIntensityCodes; ++c) {
        for (std::size_t a = 0; a < kAreaCount; ++a) {
            r.Intensities.Value[c][a] =
                ram.BaseIntensity[c][a] * r.ActivityFactors[kFactorOfCode[c]][a];
        }
    }
}

void RamAndWaterQuality(const EcoScenario& scenario, core::CalculateRamFunction calculateRam,
                        EcoCaseResults& r, EcoCriteria& criteria) {
    // Needs the finished intensities and a non-null function; ComputeEcoCase checks the pointer
    // beforehand. The call fills r.Ram, which the rest of this stage and the next one read.
    calculateRam(&r.Intensities, &r.Ram, scenario.TrendFactor(), kRamTimeHorizon);
    // The species are numbered differently in the RAM result and in the criteria, so each is
    // copied by name rather than in a loop.
    criteria[kRiskWhelk] = r.Ram.PopulationRisk[kWhelk];
    criteria[kRiskHeartUrchin] = r.Ram.PopulationRisk[kHeartUrchin];
    criteria[kRiskPlaice] = r.Ram.PopulationRisk[kPlaice];
    criteria[kRiskGuillemot] = r.Ram.PopulationRisk[kGuillemot];
    criteria[kWaterQualityViolations] = 0.0;
    // Fraction to percent: 0.05 becomes 5.
    criteria[kOilCoveredFraction] = r.Ram.DisturbanceTotal[kAreaB][kOil] * 100.0;
    for (std::size_t a = 0; a < kAreaCount; ++a) {
        const double* total = r.Ram.DisturbanceTotal[a];
        // A total exactly at the standard does not count. With two standards and five areas the
        // criterion can reach 10.
        r.Violations[a] = (total[kPcb] > EcoModelConstants::kPcbStandard ? 1 : 0) +
                          (total[kTbt] > EcoModelConstants::kTbtStandard ? 1 : 0);
        criteria[kWaterQualityViolations] += r.Violations[a];
    }
}

// Returns Tour, which stage 5 needs.
double SocioEconomy(const StageInputs& in, EcoCaseResults& r, EcoCriteria& criteria) {
    const EcoModelConstants& k = in.k;
    const auto& total = r.Ram.DisturbanceTotal;

    // Each area's yield shrinks with its own violations and oil total, so this stage must follow
    // the RAM stage.
    double fish = 0.0;
    for (std::size_t a = 0; a < kAreaCount; ++a) {
        fish += r.ActivityFactors[2][a] * k.BaseYield[a] * (1.0 - k.TWFv * r.Violations[a]) *
                (1.0 - k.TWFo * total[a][kOil]);
    }
    double sand = 0.0;
    for (std::size_t a = 0; a < kAreaCount; ++a)
        sand += r.ActivityFactors[3][a] * k.EYF;
    const double harb = in.GF * k.Growth[4] * k.HYF;
    // An average of 1 is neutral: the tourism formula below then loses its whole environmental
    // term, and only growth and the tourism measure act on income.
    const double prAvg = (criteria[kRiskWhelk] + criteria[kRiskHeartUrchin] +
                          criteria[kRiskPlaice] + criteria[kRiskGuillemot]) /
                         4.0;
    const double tour =
        in.GF * k.Growth[5] * k.TYF * (in.v(kIncreaseTourism) + 1.0) *
        (1.0 + (prAvg - 1.0) * k.TBF * (1.0 - k.TWFv * criteria[kWaterQualityViolations]) *
                   (1.0 - k.TWFo * total[kAreaB][kOil]) * (1.0 - in.v(kAccommodate) * k.CCAT));

    // Positions follow SectorIndex. Shipping and industry contribute no income here and therefore
    // no jobs below.
    r.SectorGRP = {0.0, fish, sand, 0.0, harb, tour};
    criteria[kContributionToGrp] = fish + sand + harb + tour;

    r.SectorJobs = {0.0, fish * k.FLC, sand * k.ELC, 0.0, harb * k.HLC, tour * k.TLC};
    criteria[kContributionToEmployment] = 0.0;
    for (const double jobs : r.SectorJobs)
        criteria[kContributionToEmployment] += jobs;

    const auto& cost = k.MeasureCost;
    // Each of the first four sectors pays for one measure of its own, and the cost grows with that
    // sector's activity. The government costs further down are not scaled by growth.
    r.SectorPrivateCosts = {
        in.v(kChangeShipRoute) * cost[kChangeShipRoute] * in.GF * k.Growth[0],
        in.v(kReallocateFishingGrounds) * cost[kReallocateFishingGrounds] * in.GF * k.Growth[1],
        in.v(kReallocateSandExtraction) * cost[kReallocateSandExtraction] * in.GF * k.Growth[2],
        in.v(kReduceIndustrialDischarge) * cost[kReduceIndustrialDischarge] * in.GF * k.Growth[3],
        0.0,
        0.0,
    };
    criteria[kPrivateMeasureCosts] = 0.0;
    for (const double c : r.SectorPrivateCosts)
        criteria[kPrivateMeasureCosts] += c;

    criteria[kGovernmentMeasureCosts] =
        in.v(kMarinePark) * cost[kMarinePark] +
        in.v(kIncreasedSurveillance) * cost[kIncreasedSurveillance] +
        in.v(kAntiFoulingAlternative) * cost[kAntiFoulingAlternative] +
        in.v(kHarbourSanitation) * cost[kHarbourSanitation] +
        in.v(kBilgewaterCollection) * cost[kBilgewaterCollection];

    const double slr = in.slr;
    // The first 0.2 of sea-level rise costs nothing: a rise of 0.5 counts as 0.3 times CHa.
    const double lost = slr > 0.2 ? (slr - 0.2) * k.CHa : 0.0;
    const double raise = slr - k.HCRIT + std::log(k.SAFLEV) / k.A;
    // A negative raise means no dike work, not a saving.
    const double dike = raise > 0.0 ? k.CPRM * raise : 0.0;
    const double flood = FloodFrequency(k, slr);
    // Each response's costs are weighted by its measure value, so with retreat, accommodate and
    // protect all at 0 the criterion is 0.
    criteria[kAdditionalCostsGovernment] =
        (EcoModelConstants::kGovernmentFloodCostFactor * k.DOLP * k.G * flood +
         k.CRT * tour * flood + slr * lost) *
            in.v(kRetreat) +
        slr * in.v(kAccommodate) * lost + slr * in.v(kProtect) * (dike + k.CPT + lost);
    return tour;
}

void PeopleAndCapitalAtRisk(const StageInputs& in, double tour, EcoCriteria& criteria) {
    const EcoModelConstants& k = in.k;
    const double flood = FloodFrequency(k, in.slr);
    const double perTourist = 1.0 / k.EPT;
    const double people = k.DOLP * k.G + tour * perTourist;
    const double capital = k.DOLP * k.G * k.CRC + k.TCC * tour;
    // Start from 0 so that a strategy without an active response leaves no stale value.
    criteria[kPeopleAtRisk] = 0.0;
    criteria[kCapitalAtRisk] = 0.0;
    // Above the safety level the chosen response decides the outcome. The three tests are not
    // exclusive and later ones overwrite earlier ones, so retreat wins over protect, and protect
    // over accommodate; keep their order.
    if (flood > k.SAFLEV) {
        if (in.strategy.MeasureActive(kAccommodate)) {
            criteria[kPeopleAtRisk] = people * flood;
            criteria[kCapitalAtRisk] = capital * flood;
        }
        // Protection holds the frequency at the safety level, whatever the computed one is.
        if (in.strategy.MeasureActive(kProtect)) {
            criteria[kPeopleAtRisk] = people * k.SAFLEV;
            criteria[kCapitalAtRisk] = capital * k.SAFLEV;
        }
        if (in.strategy.MeasureActive(kRetreat)) {
            criteria[kPeopleAtRisk] = 0.0;
            criteria[kCapitalAtRisk] = 0.0;
        }
    } else if (flood < k.SAFLEV) {
        // Below the safety level the response makes no difference.
        criteria[kPeopleAtRisk] = people * flood;
        criteria[kCapitalAtRisk] = capital * flood;
    }
}

// Rejects NaN as well as both infinities.
bool AllFinite(const EcoCriteria& criteria) {
    for (const double c : criteria) {
        if (!std::isfinite(c))
            return false;
    }
    return true;
}

}  // namespace

// The exponent is the margin between HCRIT and the rise, times A: a margin of 2 with A = -2 would
// give 10^-4, or 0.0001 a year.
double FloodFrequency(const EcoModelConstants& model, double slr) {
    return core::RealPower(10.0, (model.HCRIT - slr) * model.A);
}

bool ComputeEcoCase(const EcoScenario& scenario, const EcoStrategy& strategy,
                    const EcoComputation& computation, EcoCaseResults& results,
                    EcoCriteria& criteria) {
    results = EcoCaseResults{};
    criteria = EcoCriteria{};
    if (computation.CalculateRam() == nullptr)
        return false;

    const EcoModelConstants& k = computation.Model();
    // Economy and pollution are compounded over ten years; the sea-level rise is used as given.
    const StageInputs in{k, strategy, TenYearGrowth(scenario.Economy()),
                         TenYearGrowth(scenario.Pollution()), scenario.SeaLevelRise()};
    ActivityFactors(in, results);
    Intensities(computation.Ram(), results);
    RamAndWaterQuality(scenario, computation.CalculateRam(), results, criteria);
    const double tour = SocioEconomy(in, results, criteria);
    PeopleAndCapitalAtRisk(in, tour, criteria);

    if (!AllFinite(criteria)) {
        results = EcoCaseResults{};
        criteria = EcoCriteria{};
        return false;
    }
    return true;
}

}  // namespace ecology
