/*
 * Checks that MakeErosionInputs turns a scenario, a strategy and the scenario parameters into the
 * inputs of the erosion model. One test runs the model on the result to see that the neutral
 * planning objects give the known base case, and the others compare single fields. Decade arrays
 * are indexed so that slot i holds the value at year 10 * i, and cell arrays start at cell 1.
 */
#include "planning/engine/erosion_inputs.h"

#include <gtest/gtest.h>

#include "planning/data/calibration_parameters.h"
#include "planning/data/scenario.h"
#include "planning/data/scenario_parameters.h"
#include "planning/data/strategy.h"

namespace engine {
namespace {

// Indexed by cell number, with slot 0 as padding. The loop below reads only the sandy cells, so
// the entries of bay cells 6 to 8 are not compared.
constexpr double kCurrentRate[kCellRows] = {0,    1.7,  1.3,  1.9, 0.7, -0.6,
                                            -2.0, -4.0, -3.0, 0.7, 1.3};

// The same base case built from a scenario without population growth and a new strategy.
TEST(ErosionInputsTest, BaseCaseFromPlanningObjects) {
    const planning::ScenarioParameters parameters;
    planning::Scenario scenario("S", "");
    ASSERT_TRUE(scenario.SetPopulationGrowth(0.0));
    const planning::Strategy strategy("T", "", nullptr);
    ErosionModel m;
    m.Run(MakeErosionInputs(scenario, strategy, parameters), {});
    EXPECT_NEAR(m.TransportCoefficient(), 26.3662, 1e-4);
    for (int c : kSandyCells) {
        SCOPED_TRACE(c);
        EXPECT_NEAR(m.Rate(c, 1), kCurrentRate[c], 1e-12);
    }
    // A model that has not run reports -1 here, so 0 also shows that the run filled in the total.
    EXPECT_EQ(m.NourishmentCostTotal(), 0.0);
}

TEST(ErosionInputsTest, ReadsScenarioAndStrategy) {
    planning::ScenarioParameters parameters;
    // The parameter array counts from 0 and the inputs count from 1, so index 7 has to arrive in
    // slot 8.
    parameters.WaveHeightCurrent[7] = 1.1;  // cell 8
    planning::Scenario scenario("S", "");
    ASSERT_TRUE(scenario.SetClimateChange(1.0, "", parameters));
    scenario.SetSandTransport(1.0);
    scenario.SetTectonicLift(0.5);
    planning::Strategy strategy("T", "", nullptr);
    strategy.SetMeasure(planning::kMeasureReservoir, true, 80);
    strategy.SetMeasure(planning::kMeasureDiversionCanal, true, 1);
    strategy.SetShift(planning::kLandSwamps, planning::kLandAgriculture, 10.0);
    strategy.SetShift(planning::kLandShrimp, planning::kLandAgriculture, -30.0);
    strategy.SetBeachNourishment(9, 2);
    strategy.SetGroundwater(3, 1);
    strategy.SetDredgingPeriod(40);
    strategy.SetCoastal(planning::kCoastalAdapt, 0.001);
    planning::EconomicMeasures economic;
    economic.SetSandMiningControl(true);
    economic.SetSandMiningCell3Units(2);
    economic.SetOilGasCell9(true);
    strategy.SetEconomic(economic);

    const ErosionInputs in = MakeErosionInputs(scenario, strategy, parameters);
    EXPECT_DOUBLE_EQ(in.populationIncrease[1], scenario.PopulationIncrease(10.0));
    // At full sand transport the waves reach their final direction, 320 degrees, in year 100.
    EXPECT_DOUBLE_EQ(in.waveDirection[10], 320.0);
    // The height factor grows linearly to 1.4 over 100 years, so year 50 gives 1 + 0.4 / 2 = 1.2.
    EXPECT_DOUBLE_EQ(in.waveHeightFactor[5][2], 1.2);
    EXPECT_DOUBLE_EQ(in.grainSizeFactor[10][4], 1.2);
    EXPECT_EQ(in.waveHeightCurrent[8], 1.1);
    EXPECT_DOUBLE_EQ(in.seaLevelRise, 0.01);
    EXPECT_DOUBLE_EQ(in.tectonicLift, 0.002);
    EXPECT_TRUE(in.reservoir && in.diversionCanal && !in.regulator);
    // Net gain of agriculture over all shifts: 10 from swamps and -30 from shrimp land.
    EXPECT_EQ(in.agricultureShift, -20.0);
    EXPECT_EQ(in.beachNourishment[9], 2);
    EXPECT_EQ(in.beachNourishment[1], 0);
    EXPECT_TRUE(in.groundwater[3]);
    EXPECT_FALSE(in.groundwater[4]);
    EXPECT_EQ(in.dredgingPeriod, 40);
    EXPECT_TRUE(in.miningControl);
    // Two mining units at 5000 each.
    EXPECT_EQ(in.miningCell3, 10000.0);
    EXPECT_TRUE(in.oilGasCell9 && !in.oilGasCell2);
    EXPECT_EQ(in.option, CoastalOption::kAdapt);
}

// The inputs hold the scenario's time functions at the ends of the decades, whatever the
// sand-transport level.
TEST(ErosionInputsTest, TimeFunctionsAtTheDecades) {
    const planning::ScenarioParameters parameters;
    const planning::Strategy strategy("T", "", nullptr);
    for (double level : {-1.0, 0.0, 0.25, 0.5, 1.0, 2.0}) {
        SCOPED_TRACE(level);
        planning::Scenario scenario("S", "");
        // The result is not checked: the expected values come from the same scenario, so the
        // comparison holds for whatever level it has kept.
        scenario.SetSandTransport(level);
        const ErosionInputs in = MakeErosionInputs(scenario, strategy, parameters);
        for (int i = 1; i <= kErosionDecades; ++i) {
            const double t = 10.0 * i;
            // Exact equality is intended: the inputs must carry the scenario's own values at year
            // 10 * i, with no rounding from a second formula. Slot 0 is left out, as the decades
            // count from 1.
            EXPECT_EQ(in.populationIncrease[i], scenario.PopulationIncrease(t));
            EXPECT_EQ(in.waveDirection[i], scenario.WaveDirection(t, parameters));
            for (int c = 1; c <= kErosionCells; ++c) {
                EXPECT_EQ(in.waveHeightFactor[i][c], scenario.WaveHeightFactor(t, c, parameters));
                EXPECT_EQ(in.grainSizeFactor[i][c], scenario.GrainSizeFactor(t, c, parameters));
            }
        }
    }
}

}  // namespace
}  // namespace engine
