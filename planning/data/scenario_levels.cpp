/*
 * Translates between the three-step choices and the numbers a scenario stores. SettingsOf is the
 * table for the forward direction, used by SetLevel, and LevelOf applies threshold rules for the
 * way back. DefinitionOf and ApplyDefinition do this for all four variables at once and carry the
 * growth rates unchanged. Going from level to value and back returns the same level, but a value
 * between the steps does not survive the opposite trip.
 */
#include "planning/data/scenario_levels.h"

#include <array>

namespace planning {

namespace {

using Settings = std::array<LevelSetting, 3>;

// Entries stand in the order of Level's numeric values, because SettingOf uses the level as an
// index. The tables are static, so the returned reference stays valid.
const Settings& SettingsOf(LevelVariable variable) {
    static const Settings climate{
        {{-1, kClimateNoChange}, {0, kClimateLowChange}, {1, kClimateHighChange}}};
    static const Settings rainfall{{{-1, kRainfallDry}, {0, kRainfallAverage}, {1, kRainfallWet}}};
    static const Settings tectonic{
        {{0, kTectonicNone}, {0.5, kTectonicModerate}, {1, kTectonicHigh}}};
    static const Settings sand{
        {{0, kSandNoChange}, {0.5, kSandModerateChange}, {1, kSandHighChange}}};
    switch (variable) {
        case LevelVariable::ClimateChange:
            return climate;
        case LevelVariable::Rainfall:
            return rainfall;
        case LevelVariable::TectonicLift:
            return tectonic;
        case LevelVariable::SandTransport:
            return sand;
    }
    // Reached only by a value outside the four enumerators; it keeps the function from ending
    // without a result.
    return climate;
}

double ValueOf(const Scenario& s, LevelVariable variable) {
    switch (variable) {
        case LevelVariable::ClimateChange:
            return s.ClimateChange();
        case LevelVariable::Rainfall:
            return s.Rainfall();
        case LevelVariable::TectonicLift:
            return s.TectonicLift();
        case LevelVariable::SandTransport:
            return s.SandTransport();
    }
    return 0;
}

}  // namespace

// The level must be 0, 1 or 2, as the array access does not check it. Rainfall with Middle gives 0
// and "Average".
LevelSetting SettingOf(LevelVariable variable, Level level) {
    return SettingsOf(variable)[static_cast<std::size_t>(level)];
}

Level LevelOf(const Scenario& scenario, LevelVariable variable) {
    const double x = ValueOf(scenario, variable);
    // Two rules are needed because 0 is the middle step for climate and rainfall but the lowest
    // for the other two. A stored 0 therefore shows as "Low change" for climate and as "None" for
    // tectonic lift.
    if (variable == LevelVariable::ClimateChange || variable == LevelVariable::Rainfall) {
        if (x < 0)
            return Level::Lowest;
        return x < 1 ? Level::Middle : Level::Highest;
    }
    if (x <= 0)
        return Level::Lowest;
    return x >= 1 ? Level::Highest : Level::Middle;
}

void SetLevel(Scenario& scenario, LevelVariable variable, Level level,
              const ScenarioParameters& p) {
    const LevelSetting s = SettingOf(variable, level);
    switch (variable) {
        case LevelVariable::ClimateChange:
            // The result is ignored on purpose: the lowest climate level is -1, for which false is
            // the normal answer.
            scenario.SetClimateChange(s.value, s.label, p);
            break;
        case LevelVariable::Rainfall:
            scenario.SetRainfall(s.value, s.label);
            break;
        case LevelVariable::TectonicLift:
            scenario.SetTectonicLift(s.value, s.label);
            break;
        case LevelVariable::SandTransport:
            scenario.SetSandTransport(s.value, s.label);
            break;
    }
}

// Rounds to steps: a climate change of 0.4 becomes Middle, and applying that definition again
// stores 0.
ScenarioDefinition DefinitionOf(const Scenario& s) {
    return {s.PopulationGrowth(),
            s.ShrimpPriceIncrease(),
            LevelOf(s, LevelVariable::ClimateChange),
            LevelOf(s, LevelVariable::Rainfall),
            LevelOf(s, LevelVariable::TectonicLift),
            LevelOf(s, LevelVariable::SandTransport)};
}

bool ApplyDefinition(Scenario& s, const ScenarioDefinition& d, const ScenarioParameters& p) {
    // Both results are kept before they are combined. Calling the setters inside the && would skip
    // the shrimp price whenever the population growth was refused.
    const bool population = s.SetPopulationGrowth(d.populationGrowth);
    const bool shrimp = s.SetShrimpPriceIncrease(d.shrimpPriceIncrease);
    SetLevel(s, LevelVariable::ClimateChange, d.climate, p);
    SetLevel(s, LevelVariable::Rainfall, d.rainfall, p);
    SetLevel(s, LevelVariable::TectonicLift, d.tectonic, p);
    SetLevel(s, LevelVariable::SandTransport, d.sandTransport, p);
    return population && shrimp;
}

}  // namespace planning
