// What the scenario and strategy dialogs edit, as plain values, and the one operation
// each that gives a new object those values. Percentages are shown in %, stored as
// fractions.
//
// A strategy's fifteen measures from the dialog's controls:
//   0 marine park, 2..8 the check boxes          checked: active with value 1
//   1 fishing season                            days > 0: active with the days
//   9, 10, 11 sand, discharge, tourism (%)      value > 0: active with value / 100
//   12, 13, 14 retreat, accommodate, protect    the chosen response: active, value 1
#pragma once

#include "ecology/model/eco_scenario.h"
#include "ecology/model/eco_strategy.h"

namespace ecology {

struct ScenarioDefinition {
    double economyPercent = 0.0;  // % per year
    SpeciesTrend trend = SpeciesTrend::NoTrend;
    double pollutionPercent = 0.0;  // % per year
    double seaLevelRise = 0.0;      // m per 100 years
};

[[nodiscard]] ScenarioDefinition DefinitionOf(const EcoScenario& s);
void ApplyDefinition(EcoScenario& s, const ScenarioDefinition& d);

// The days of a season that restricts nothing.
inline constexpr double kFullFishingSeason = 365.0;
// The season a strategy gets when its fishing-season box is ticked.
inline constexpr double kTickedFishingSeason = 200.0;
// Above this the industry factor turns negative and the RAM has no result.
inline constexpr double kMaxDischargeReduction = 100.0;

// Whether a season of `days` restricts fishing: what the fishing-season box shows.
[[nodiscard]] bool SeasonRestricts(double days);
// The days that ticking (or clearing) the fishing-season box gives: a season of 200
// days, or no restriction, so that what is saved is what the box shows.
[[nodiscard]] double FishingDaysWhenTicked(bool ticked);

enum class ResponseOption { None = -1, Retreat = 0, Accommodate = 1, Protect = 2 };

struct StrategyDefinition {
    bool marinePark = false;
    bool fishingSeason = false;
    double fishingDays = kFullFishingSeason;
    bool reallocateFishingGrounds = false;
    bool changeShipRoute = false;
    bool increasedSurveillance = false;
    bool antiFouling = false;
    bool harbourSanitation = false;
    bool bilgewaterCollection = false;
    bool reallocateSandExtraction = false;
    double sandIncreasePercent = 0.0;
    double dischargeReductionPercent = 0.0;
    double tourismIncreasePercent = 0.0;
    ResponseOption response = ResponseOption::None;
};

// As the dialog shows a strategy: the fishing season restricts when its days are
// below 365 (an inactive season has 0 days); of several active responses the last
// of retreat, accommodate, protect counts.
[[nodiscard]] StrategyDefinition DefinitionOf(const EcoStrategy& s);
void ApplyDefinition(EcoStrategy& s, const StrategyDefinition& d);

// Whether the discharge reduction is one the RAM can compute (at most 100 %).
[[nodiscard]] bool DischargeWithinLimit(const StrategyDefinition& d);

}  // namespace ecology
