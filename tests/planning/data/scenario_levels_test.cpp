/*
 * Tests the mapping between the numbers a scenario stores and the three levels shown for climate
 * change, rainfall, tectonic lift and sand transport. SetLevel writes the value and label of a
 * level, and LevelOf finds the level from a stored value, including values that match no level
 * exactly. DefinitionOf and ApplyDefinition join the two directions, so a value between levels is
 * moved to a level on its way from one scenario to another.
 */
#include "planning/data/scenario_levels.h"

#include <gtest/gtest.h>

#include <string>

namespace planning {
namespace {

// Every level of every variable: the value and label it stores, and that a scenario
// holding it shows that level again.
TEST(ScenarioLevels, EachLevelStoresItsValueAndLabelAndShowsAsItself) {
    // The lowest level is -1 for climate change and rainfall but 0 for lift and sand transport, so
    // a number means nothing without its variable: 0 is the middle level of the first two and the
    // lowest of the others.
    struct Row {
        LevelVariable variable;
        Level level;
        double value;
        std::string label;
    };
    const Row rows[] = {
        {LevelVariable::ClimateChange, Level::Lowest, -1, "No change"},
        {LevelVariable::ClimateChange, Level::Middle, 0, "Low change"},
        {LevelVariable::ClimateChange, Level::Highest, 1, "High change"},
        {LevelVariable::Rainfall, Level::Lowest, -1, "Dry"},
        {LevelVariable::Rainfall, Level::Middle, 0, "Average"},
        {LevelVariable::Rainfall, Level::Highest, 1, "Wet"},
        {LevelVariable::TectonicLift, Level::Lowest, 0, "None"},
        {LevelVariable::TectonicLift, Level::Middle, 0.5, "Moderate"},
        {LevelVariable::TectonicLift, Level::Highest, 1, "High"},
        {LevelVariable::SandTransport, Level::Lowest, 0, "No change"},
        {LevelVariable::SandTransport, Level::Middle, 0.5, "Mod. change"},
        {LevelVariable::SandTransport, Level::Highest, 1, "High change"},
    };
    const ScenarioParameters p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label + " " + std::to_string(r.value));
        Scenario s("S", "");
        SetLevel(s, r.variable, r.level, p);
        double value = 0;
        std::string label;
        // A scenario has separate accessors for the four variables, so the switch brings value and
        // label into one form for the shared checks below. A new variable needs a branch here, or
        // its rows would compare 0 and an empty label.
        switch (r.variable) {
            case LevelVariable::ClimateChange:
                value = s.ClimateChange(), label = s.ClimateLabel();
                break;
            case LevelVariable::Rainfall:
                value = s.Rainfall(), label = s.RainfallLabel();
                break;
            case LevelVariable::TectonicLift:
                value = s.TectonicLift(), label = s.TectonicLabel();
                break;
            case LevelVariable::SandTransport:
                value = s.SandTransport(), label = s.SandTransportLabel();
                break;
        }
        EXPECT_EQ(value, r.value);
        EXPECT_EQ(label, r.label);
        EXPECT_EQ(LevelOf(s, r.variable), r.level);
    }
    Scenario high("H", "");
    SetLevel(high, LevelVariable::ClimateChange, Level::Highest, p);
    // Setting the level also derives the climate values from the parameters: at the value 1 the
    // sea level is the high one.
    EXPECT_EQ(high.ClimateDerived()[2], p.SeaLevelHigh);
}

// Values between and beyond the levels, as files may hold them.
TEST(ScenarioLevels, ValuesBetweenTheLevelsShowAsTheRuleGives) {
    // The middle level covers the whole open range between the outer two: rainfall of 0.99 is not
    // yet wet, and sand transport of 0.01 is no longer the lowest. Values beyond the ends show as
    // the nearest end, such as a lift of 2 as the highest.
    struct Row {
        LevelVariable variable;
        double value;
        Level shown;
    };
    const Row rows[] = {
        {LevelVariable::ClimateChange, -0.1, Level::Lowest},
        {LevelVariable::ClimateChange, 0.5, Level::Middle},
        {LevelVariable::ClimateChange, 1.5, Level::Highest},
        {LevelVariable::Rainfall, 0.99, Level::Middle},
        {LevelVariable::TectonicLift, -1, Level::Lowest},
        {LevelVariable::TectonicLift, 0.25, Level::Middle},
        {LevelVariable::TectonicLift, 2, Level::Highest},
        {LevelVariable::SandTransport, 0.01, Level::Middle},
    };
    const ScenarioParameters p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.value);
        Scenario s("S", "");
        switch (r.variable) {
            case LevelVariable::ClimateChange:
                // The setter keeps a value outside 0 to 1 as well, so LevelOf can be tested with
                // -0.1 and 1.5.
                s.SetClimateChange(r.value, "", p);
                break;
            case LevelVariable::Rainfall:
                s.SetRainfall(r.value);
                break;
            case LevelVariable::TectonicLift:
                s.SetTectonicLift(r.value);
                break;
            case LevelVariable::SandTransport:
                s.SetSandTransport(r.value);
                break;
        }
        EXPECT_EQ(LevelOf(s, r.variable), r.shown);
    }
}

// A definition read from a template and applied to a new scenario gives the template's
// rates and the values of the levels it shows as (a lift of 0.25 is saved as moderate).
TEST(ScenarioLevels, DefinitionOfATemplateAppliedToANewScenario) {
    const ScenarioParameters p;
    Scenario templ("T", "");
    ASSERT_TRUE(templ.SetPopulationGrowth(3.25));
    ASSERT_TRUE(templ.SetShrimpPriceIncrease(-2));
    // Climate change of 0.5 shows as the middle level, so the new scenario gets 0 and the low sea
    // level, not the interpolated one. The growth rates have no levels and pass through unchanged.
    templ.SetClimateChange(0.5, "", p);
    templ.SetRainfall(-1);
    templ.SetTectonicLift(0.25);
    templ.SetSandTransport(1);
    Scenario s("S", "");
    EXPECT_TRUE(ApplyDefinition(s, DefinitionOf(templ), p));
    EXPECT_EQ(s.PopulationGrowth(), 3.25);
    EXPECT_EQ(s.ShrimpPriceIncrease(), -2);
    EXPECT_EQ(s.ClimateChange(), 0);
    EXPECT_EQ(s.ClimateLabel(), "Low change");
    EXPECT_EQ(s.ClimateDerived()[2], p.SeaLevelLow);
    EXPECT_EQ(s.RainfallLabel(), "Dry");
    EXPECT_EQ(s.TectonicLift(), 0.5);
    EXPECT_EQ(s.TectonicLabel(), "Moderate");
    EXPECT_EQ(s.SandTransportLabel(), "High change");

    ScenarioDefinition refused;
    // Growth below -100 percent is refused by ApplyDefinition, and the rate set before stays in
    // place.
    refused.populationGrowth = -150;
    EXPECT_FALSE(ApplyDefinition(s, refused, p));
    EXPECT_EQ(s.PopulationGrowth(), 3.25);
}

}  // namespace
}  // namespace planning
