// The three levels a scenario's climate change, rainfall, tectonic lift and sand
// transport are chosen from: the value and label each level stores, and the level a
// stored value is shown as (a value between the levels shows as the nearest one the
// variable's rule gives).
#pragma once

#include <cstdint>
#include <string_view>

#include "planning/data/scenario.h"
#include "planning/data/scenario_parameters.h"

namespace planning {

enum class LevelVariable { ClimateChange, Rainfall, TectonicLift, SandTransport };

// Climate: none, low, high; rainfall: dry, average, wet; tectonic lift: none, moderate,
// high; sand transport: no change, moderate change, high change.
enum class Level : std::int16_t { Lowest = 0, Middle = 1, Highest = 2 };

struct LevelSetting {
    double value = 0;
    std::string_view label;
};

[[nodiscard]] LevelSetting SettingOf(LevelVariable variable, Level level);

// Climate change and rainfall: below 0 the lowest, above 0 and below 1 the middle, from
// 1 the highest level. Tectonic lift and sand transport: at or below 0 the lowest, at or
// above 1 the highest, the middle otherwise.
[[nodiscard]] Level LevelOf(const Scenario& scenario, LevelVariable variable);

// Stores the level's value and label (climate change also derives its values from `p`).
void SetLevel(Scenario& scenario, LevelVariable variable, Level level, const ScenarioParameters& p);

// What "Define scenario" chooses for a scenario: the two growth rates and the four levels.
struct ScenarioDefinition {
    double populationGrowth = 2.0;
    double shrimpPriceIncrease = 0.0;
    Level climate = Level::Lowest;
    Level rainfall = Level::Middle;
    Level tectonic = Level::Lowest;
    Level sandTransport = Level::Lowest;
};

[[nodiscard]] ScenarioDefinition DefinitionOf(const Scenario& scenario);

// Sets, in this order, population growth, shrimp price increase, climate change,
// rainfall, tectonic lift and sand transport. False when a growth rate was refused (the
// other values are set).
bool ApplyDefinition(Scenario& scenario, const ScenarioDefinition& d, const ScenarioParameters& p);

}  // namespace planning
