/*
 * Tests a single scenario: its starting values, the checks and labels of its setters, the values
 * it computes for a given year, and its stored form. Setting the climate change derives five
 * values from the parameters, and the time functions later read these, so the setter must run
 * before them. Lift, wave and grain size functions instead take the parameters at each call and
 * use only the stored level.
 */
#include "planning/data/scenario.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace planning {
namespace {

// Shared by the tests as the default parameters; the expected numbers below hold for these values
// only.
const ScenarioParameters kDefaults;

TEST(Scenario, CreateSetsTheDocumentedStart) {
    const Scenario s("S1", "");
    EXPECT_FALSE(s.Predefined());
    EXPECT_EQ(s.PopulationGrowth(), 2.0);
    EXPECT_EQ(s.ShrimpPriceIncrease(), 0.0);
    EXPECT_EQ(s.ClimateChange(), -1.0);
    EXPECT_EQ(s.ClimateLabel(), "No change");
    EXPECT_EQ(s.ClimateDerived(), ClimateDerivedValues{});
    EXPECT_EQ(s.Rainfall(), 0.0);
    EXPECT_EQ(s.RainfallLabel(), "Average");
    EXPECT_EQ(s.TectonicLabel(), "None");
    EXPECT_EQ(s.SandTransportLabel(), "No change");
}

TEST(Scenario, GrowthRatesBelowMinus100AreRejected) {
    Scenario s("S", "");
    EXPECT_TRUE(s.SetPopulationGrowth(-100.0));
    // A refused rate leaves the former one in place, so -100 remains after both calls. NaN needs
    // its own check because a plain `x < -100` is false for it.
    EXPECT_FALSE(s.SetPopulationGrowth(-100.5));
    EXPECT_FALSE(s.SetPopulationGrowth(std::nan("")));
    EXPECT_EQ(s.PopulationGrowth(), -100.0);
    EXPECT_TRUE(s.SetShrimpPriceIncrease(3.0));
    EXPECT_FALSE(s.SetShrimpPriceIncrease(-101.0));
    EXPECT_EQ(s.ShrimpPriceIncrease(), 3.0);
}

// Between 0 and 1 the derived values are interpolated: at 0.5 the first is 10 + 0.5 * (25 - 10) =
// 17.5 and the third 0.3 + 0.5 * (1.0 - 0.3) = 0.65. Outside that range the setter returns false
// and the derived values are zero, but the climate value itself is still stored. The given label
// counts only where no fixed one applies, as at 0.5.
TEST(Scenario, ClimateLabelsAndDerivedValues) {
    struct Row {
        double x;
        const char* given;
        const char* label;
        bool ok;
        ClimateDerivedValues derived;
    };
    const Row rows[] = {
        {-1.0, "", "No change", false, {0, 0, 0, 0, 0}},
        {-0.2, "given", "No change", false, {0, 0, 0, 0, 0}},
        {0.0, "given", "Low change", true, {10, 4, 0.3, 0, 0}},
        {1.0, "", "High change", true, {25, 10, 1.0, 0.8, 15}},
        {0.5, "Half", "Half", true, {17.5, 7, 0.65, 0.4, 7.5}},
        {1.5, "", "", false, {0, 0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        Scenario s("S", "");
        EXPECT_EQ(s.SetClimateChange(row.x, row.given, kDefaults), row.ok);
        EXPECT_EQ(s.ClimateLabel(), row.label);
        EXPECT_EQ(s.ClimateChange(), row.x);
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_DOUBLE_EQ(s.ClimateDerived()[i], row.derived[i]) << i;
    }
}

// The given label "free" appears only where the value is not one of the variable's own levels. So
// -1 is "Dry" for rainfall but free for the other two, and 0.5 is free for rainfall alone.
TEST(Scenario, LevelLabels) {
    struct Row {
        double x;
        const char* rainfall;
        const char* tectonic;
        const char* sand;
    };
    const Row rows[] = {
        {-1.0, "Dry", "free", "free"},
        {0.0, "Average", "None", "No change"},
        {0.5, "free", "Moderate", "Mod. change"},
        {1.0, "Wet", "High", "High change"},
        {0.25, "free", "free", "free"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        Scenario s("S", "");
        EXPECT_TRUE(s.SetRainfall(row.x, "free"));
        EXPECT_TRUE(s.SetTectonicLift(row.x, "free"));
        EXPECT_TRUE(s.SetSandTransport(row.x, "free"));
        EXPECT_EQ(s.RainfallLabel(), row.rainfall);
        EXPECT_EQ(s.TectonicLabel(), row.tectonic);
        EXPECT_EQ(s.SandTransportLabel(), row.sand);
    }
    Scenario s("S", "");
    s.SetTectonicLift(0.25);
    EXPECT_EQ(s.TectonicLabel(), "") << "a free level without a label has none";
}

TEST(Scenario, TimeFunctions) {
    Scenario s("S", "");
    ASSERT_TRUE(s.SetPopulationGrowth(2.0));
    ASSERT_TRUE(s.SetShrimpPriceIncrease(5.0));
    s.SetClimateChange(1.0, {}, kDefaults);
    // The factor is the growth since year 0, not the ratio: 2 percent over 10 years gives about
    // 0.219, and year 0 gives 0.
    EXPECT_NEAR(s.PopulationFactor(10), std::pow(1.02, 10) - 1, 1e-12);
    EXPECT_NEAR(s.PopulationIncrease(10), (std::pow(1.02, 10) - 1) * 850, 1e-9);
    EXPECT_EQ(s.PopulationFactor(0), 0.0);
    EXPECT_NEAR(s.ShrimpPrice(3), std::pow(1.05, 3) * 150, 1e-9);
    // The derived sea level of 1.0 is reached after 100 years, so year 50 gives half of it.
    EXPECT_DOUBLE_EQ(s.SeaLevelRise(50), 0.5);
    EXPECT_DOUBLE_EQ(s.ClimateTerm3(10), 8.0);
    EXPECT_DOUBLE_EQ(s.ClimateTerm4(10), 1.5);
    // The derived value 15 per 100 years would give 150 after 1000 years, so the limit of 100
    // applies.
    EXPECT_DOUBLE_EQ(s.ClimateTerm4(1000), 100.0) << "capped";

    ASSERT_TRUE(s.SetPopulationGrowth(-100.0));
    EXPECT_EQ(s.PopulationFactor(5), -1.0) << "a zero base gives no population";
}

// Levels are grouped, not interpolated: 0.25 gives the same numbers as 0.5, and 2.0 the same as
// 1.0. Level 0 leaves the wave direction at 270 and the factors at 1.
TEST(Scenario, TectonicSandTransportAndCellFactors) {
    struct Row {
        double level;
        double tectonic50;
        double direction100;
        double wave50cell3;
        double grain100cell10;
    };
    const Row rows[] = {
        {0.0, 0.0, 270, 1.0, 1.0}, {0.25, 0.1, 290, 1.1, 1.2}, {0.5, 0.1, 290, 1.1, 1.2},
        {1.0, 0.4, 320, 1.2, 1.2}, {2.0, 0.4, 320, 1.2, 1.2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        Scenario s("S", "");
        s.SetTectonicLift(row.level);
        s.SetSandTransport(row.level);
        EXPECT_DOUBLE_EQ(s.TectonicLiftAt(50, kDefaults), row.tectonic50);
        EXPECT_DOUBLE_EQ(s.WaveDirection(100, kDefaults), row.direction100);
        EXPECT_DOUBLE_EQ(s.WaveDirection(0, kDefaults), 270.0);
        EXPECT_DOUBLE_EQ(s.WaveHeightFactor(50, 3, kDefaults), row.wave50cell3);
        EXPECT_DOUBLE_EQ(s.GrainSizeFactor(100, 10, kDefaults), row.grain100cell10);
        // Cell 10 is valid while 0 and 11 are not; outside the range the factor is a neutral 1, so
        // a multiplication with it changes nothing.
        EXPECT_EQ(s.WaveHeightFactor(50, 0, kDefaults), 1.0) << "cell out of range";
        EXPECT_EQ(s.GrainSizeFactor(50, 11, kDefaults), 1.0) << "cell out of range";
    }
}

TEST(Scenario, StoreAndLoadRebuildTheUnstoredLabels) {
    Scenario s("Name", "Text");
    s.SetPredefined(true);
    s.SetClimateChange(0.3, "Some", kDefaults);
    s.SetRainfall(0.7, "Damp");
    s.SetTectonicLift(0.3, "lost");
    s.SetSandTransport(0.5);
    core::StreamWriter w;
    s.Store(w);
    // Four strings of 4 characters take 6 bytes each, the flag 1 and the eleven doubles 88, so 113
    // in all. The lift and sand transport labels have no part in this sum.
    EXPECT_EQ(w.Size(), 2 + 4 + 2 + 4 + 1 + 2 + 4 + 2 + 4 + 11 * 8u);

    core::StreamReader r(w.Bytes());
    const auto back = Scenario::Load(r);
    ASSERT_TRUE(back);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(back->Name(), "Name");
    EXPECT_EQ(back->Description(), "Text");
    EXPECT_TRUE(back->Predefined());
    EXPECT_EQ(back->ClimateLabel(), "Some");
    EXPECT_EQ(back->RainfallLabel(), "Damp");
    EXPECT_EQ(back->ClimateDerived(), s.ClimateDerived());
    EXPECT_EQ(back->TectonicLift(), 0.3);
    // The label is rebuilt from the value on loading: a lift of 0.3 is no fixed level, so "lost"
    // cannot come back, while 0.5 for sand transport gives its standard label again.
    EXPECT_EQ(back->TectonicLabel(), "");
    EXPECT_EQ(back->SandTransportLabel(), "Mod. change");
}

}  // namespace
}  // namespace planning
