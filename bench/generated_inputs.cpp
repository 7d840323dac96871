/*
 * Fills a planning or an ecology state with its predefined objects, seeded random scenarios and
 * strategies, and a case for each pair that has none yet. Both generators take the same path: the
 * predefined set, then scenarios, then strategies, with one Random passed through, and last the
 * cases, made by name over the full lists. Each draw advances that shared generator, so adding,
 * removing or moving one changes the values drawn after it and makes benchmark figures
 * incomparable with earlier ones.
 */
#include "bench/generated_inputs.h"

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace bench {
namespace {

// SplitMix64: small, fast and the same everywhere.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // The state only steps by an odd constant, wrapping at 64 bits, so it visits all 2^64 values
    // before repeating and any seed will do, zero included. The shifts and multiplications mix the
    // copy z and leave the state alone.
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Uniform in [lo, hi).
    double Between(double lo, double hi) {
        // The shift keeps the upper 53 bits, as many as a double holds exactly, and the factor
        // 2^-53 brings them below 1. If only the top bit is set the fraction is 0.5, so Between(0,
        // 200) gives 100.
        return lo + (hi - lo) * static_cast<double>(Next() >> 11) * 0x1.0p-53;
    }
    // 0 .. n-1.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    // True for about 30 draws in 100 when p is 0.3. It uses up one number whatever p is.
    bool Chance(double p) { return Between(0.0, 1.0) < p; }

  private:
    std::uint64_t state_;
};

using NamePair = std::pair<std::string, std::string>;

// Pads to at least three digits: 7 gives S007, while 1000 gives S1000, longer but still distinct.
std::string Numbered(const char* prefix, int i) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%03d", prefix, i);
    return text;
}

void AddPlanningScenarios(planning::PlanningObjects& objects, Random& random, int count) {
    for (int i = 0; i < count; ++i) {
        auto s = std::make_unique<planning::Scenario>(Numbered("S", i), "generated");
        (void)s->SetPopulationGrowth(random.Between(0.0, 4.0));
        (void)s->SetShrimpPriceIncrease(random.Between(0.0, 3.0));
        s->SetClimateChange(random.Between(0.0, 1.0), {}, objects.ScenarioParams());
        // Below(3) - 1 gives -1, 0 or 1, each about equally often.
        s->SetRainfall(static_cast<double>(random.Below(3) - 1));
        s->SetTectonicLift(random.Between(0.0, 1.0));
        s->SetSandTransport(random.Between(0.0, 1.0));
        (void)objects.AddScenario(s);
    }
}

// Needs the base, low and high measure sets in the objects, so the predefined state has to be
// built first.
void AddPlanningStrategies(planning::PlanningObjects& objects, Random& random, int count) {
    for (int j = 0; j < count; ++j) {
        auto t = std::make_unique<planning::Strategy>(Numbered("T", j), "generated",
                                                      objects.BaseMeasures());
        t->ApplyDefaultTrend();
        t->SetMeasure(planning::kMeasureMangroveSanctuary, random.Chance(0.5), 1.0);
        t->SetMeasure(planning::kMeasureCollectorDrain, random.Chance(0.3), 1.0);
        t->SetMeasure(planning::kMeasureSaltIntake, random.Chance(0.3), 1.0);
        t->SetMeasure(planning::kMeasureReservoir, random.Chance(0.3), random.Between(0.0, 200.0));
        // About 25 of 100 strategies get the regulator, whose cases need the daily hydrology
        // simulation and so weigh most on the run time.
        t->SetMeasure(planning::kMeasureRegulator, random.Chance(0.25), 1.0);
        t->SetMeasure(planning::kMeasureDiversionCanal, random.Chance(0.3), 1.0);
        t->SetMeasure(planning::kMeasureNewResidentialArea, random.Chance(0.3), 1.0);
        // One draw serves both directions: a shift of 120 is entered as 120 from agriculture to
        // shrimp and as -120 the other way, so the two entries mirror each other.
        const double shift = random.Between(0.0, 200.0);
        t->SetShift(planning::kLandAgriculture, planning::kLandShrimp, shift);
        t->SetShift(planning::kLandShrimp, planning::kLandAgriculture, -shift);
        t->SetIrrigatedWet(random.Between(0.0, 60.0));
        t->SetIrrigatedDry(random.Between(0.0, 10.0));
        t->SetCoastal(static_cast<std::uint8_t>(random.Below(3)), random.Between(0.0, 0.01));
        t->SetDredgingPeriod(static_cast<std::int16_t>(random.Below(20)));
        // Cells are numbered from 1, so the upper bound is included.
        for (int cell = 1; cell <= planning::kErosionCellCount; ++cell) {
            t->SetBeachNourishment(cell, static_cast<std::int16_t>(random.Below(3)));
            t->SetGroundwater(cell, random.Chance(0.2) ? 1 : 0);
        }
        // Drawn once into a variable because the chained choice below tests it twice; a draw in
        // each test would skew the three sets away from equal shares.
        const int set = random.Below(3);
        t->SetWaterQuality(set == 0   ? objects.BaseMeasures()
                           : set == 1 ? objects.LowMeasures()
                                      : objects.HighMeasures());
        (void)objects.AddStrategy(t);
    }
}

}  // namespace

void GeneratePlanningObjects(planning::PlanningObjects& objects, std::uint64_t seed, int scenarios,
                             int strategies) {
    Random random(seed);
    objects.BuildPredefined();
    AddPlanningScenarios(objects, random, scenarios);
    AddPlanningStrategies(objects, random, strategies);
    std::vector<std::string> scenarioNames;
    std::vector<std::string> strategyNames;
    // The names are copied after the random objects were added, so the lists hold both the
    // predefined and the generated ones.
    for (const planning::Scenario& s : objects.Scenarios().Items())
        scenarioNames.push_back(s.Name());
    for (const planning::Strategy& t : objects.Strategies().Items())
        strategyNames.push_back(t.Name());
    // Pairs of the predefined cases keep only those.
    std::set<NamePair> taken;
    for (const planning::Case& c : objects.Cases().Items())
        taken.emplace(c.ScenarioName(), c.StrategyName());
    // The numbers in a case name are positions in the full lists, not the numbers in the scenario
    // and strategy names: i = 4 and j = 12 give C004x012, whose scenario need not be S004.
    for (std::size_t i = 0; i < scenarioNames.size(); ++i) {
        for (std::size_t j = 0; j < strategyNames.size(); ++j) {
            if (taken.contains({scenarioNames[i], strategyNames[j]}))
                continue;
            (void)objects.CreateCase(
                Numbered("C", static_cast<int>(i)) + Numbered("x", static_cast<int>(j)), "",
                scenarioNames[i], strategyNames[j]);
        }
    }
    objects.ClearAllCalculated();
}

void GenerateEcologyDefinitions(ecology::EcoDefinitions& definitions, std::uint64_t seed,
                                int scenarios, int strategies) {
    Random random(seed);
    definitions.CreatePredefinedSet();
    for (int i = 0; i < scenarios; ++i) {
        auto s = std::make_unique<ecology::EcoScenario>(Numbered("S", i), "generated");
        s->SetEconomy(random.Between(-0.01, 0.04));
        // The cast relies on 0, 1 and 2 being values of SpeciesTrend.
        s->SetSpeciesTrend(static_cast<ecology::SpeciesTrend>(random.Below(3)));
        s->SetPollution(random.Between(-0.02, 0.01));
        s->SetSeaLevelRise(random.Between(0.0, 1.0));
        (void)definitions.AddScenario(s);
    }
    for (int j = 0; j < strategies; ++j) {
        auto t = std::make_unique<ecology::EcoStrategy>(Numbered("T", j), "generated");
        // Each strategy gets a fishing season, and the loop below passes over that measure so that
        // its value is not replaced by 1.
        t->SetMeasure(ecology::kFishingSeason, true, random.Between(150.0, 365.0));
        for (int m = 0; m < ecology::kMeasureCount; ++m) {
            // The fishing season is tested first, so no number is drawn for it; each other measure
            // is switched on with a chance of 0.3.
            if (m == ecology::kFishingSeason || !random.Chance(0.3))
                continue;
            // These three measures take a share between 0 and 1 and cost a further draw; the
            // others are simply set to 1.
            const bool fraction = m == ecology::kIncreaseSandExtraction ||
                                  m == ecology::kReduceIndustrialDischarge ||
                                  m == ecology::kIncreaseTourism;
            t->SetMeasure(m, true, fraction ? random.Between(0.0, 1.0) : 1.0);
        }
        (void)definitions.AddStrategy(t);
    }
    std::vector<std::string> scenarioNames;
    std::vector<std::string> strategyNames;
    for (const ecology::EcoScenario& s : definitions.Scenarios().Items())
        scenarioNames.push_back(s.Name());
    for (const ecology::EcoStrategy& t : definitions.Strategies().Items())
        strategyNames.push_back(t.Name());
    std::set<NamePair> taken;
    for (const ecology::EcoCase& c : definitions.Cases().Items())
        taken.emplace(c.ScenarioName(), c.StrategyName());
    for (std::size_t i = 0; i < scenarioNames.size(); ++i) {
        for (std::size_t j = 0; j < strategyNames.size(); ++j) {
            if (taken.contains({scenarioNames[i], strategyNames[j]}))
                continue;
            // Takes two steps, unlike the planning side: CreateCase hands back the case, and
            // AddCase puts it into the definitions.
            auto c = definitions.CreateCase(
                Numbered("C", static_cast<int>(i)) + Numbered("x", static_cast<int>(j)), "",
                scenarioNames[i], strategyNames[j]);
            (void)definitions.AddCase(c);
        }
    }
}

}  // namespace bench
