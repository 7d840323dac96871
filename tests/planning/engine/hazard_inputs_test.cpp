/*
 * Checks that MakeHazardInputs gathers its fields from the right sources: climate values from the
 * scenario, coastal option, measures and land shifts from the strategy, population from the
 * development result, and base investment from the model values.
 */
#include "planning/engine/hazard_inputs.h"

#include <gtest/gtest.h>

#include "planning/data/scenario.h"
#include "planning/data/scenario_parameters.h"
#include "planning/data/strategy.h"

namespace engine {
namespace {

constexpr SectorVector kBaseInvestment = {115, 961, 137, 171, 105, 1891, 3295};

TEST(HazardInputsTest, FromPlanningObjects) {
    planning::ScenarioParameters parameters;
    planning::Scenario scenario("S", "");
    ASSERT_TRUE(scenario.SetClimateChange(1.0, "", parameters));
    planning::Strategy strategy("T", "", nullptr);
    strategy.SetCoastal(planning::kCoastalProtect, 0.001);
    strategy.SetMeasure(planning::kMeasureDiversionCanal, true, 1);
    strategy.SetBeachNourishment(4, 3);
    strategy.SetShift(planning::kLandShrimp, planning::kLandAgriculture, 40.0);
    DevelopmentModel development;
    DevelopmentInputs dev;
    dev.populationGrowth = 0.0;
    development.Compute(dev, {});
    const ModelValues values;
    SectorVector investment = kBaseInvestment;
    // One sector differs from the base, 200 against 115, so that swapping investment and
    // baseInvestment would be noticed.
    investment[0] = 200;

    const HazardInputs in = MakeHazardInputs(scenario, strategy, values, development, investment);
    EXPECT_EQ(in.climateChange, 1.0);
    EXPECT_DOUBLE_EQ(in.seaLevelRise100, 1.0);
    EXPECT_DOUBLE_EQ(in.stormSurge100, 80.0);
    EXPECT_DOUBLE_EQ(in.dischargeReduction100, 15.0);
    EXPECT_EQ(in.option, CoastalOption::kProtect);
    EXPECT_TRUE(in.diversionCanal);
    EXPECT_FALSE(in.floodProtection);
    EXPECT_EQ(in.beachNourishment[4], 3);
    // The 40 moved from shrimp land raise only this field, 2856 + 40 = 2896; agricultureArea stays
    // at the unshifted 2856.
    EXPECT_EQ(in.agricultureAfterShifts, 2896.0);
    EXPECT_EQ(in.population, 850.0);
    EXPECT_EQ(in.agricultureArea, 2856.0);
    EXPECT_EQ(in.baseInvestment, kBaseInvestment);
    EXPECT_EQ(in.investment[0], 200.0);
}

}  // namespace
}  // namespace engine
