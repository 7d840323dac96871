/*
 * Copies the parts of a scenario and a strategy that the hydrology model needs into plain inputs,
 * taking the land areas as they stand after the strategy's changes.
 */
#include "planning/engine/hydrology_inputs.h"

#include "planning/data/scenario.h"
#include "planning/data/strategy.h"

namespace engine {

HydrologyInputs MakeHydrologyInputs(const planning::Scenario& scenario,
                                    const planning::Strategy& strategy) {
    HydrologyInputs in;
    in.agricultureArea = strategy.AreaAfter(planning::kLandAgriculture);
    in.shrimpArea = strategy.AreaAfter(planning::kLandShrimp);
    // Percentages become fractions here (20 becomes 0.2), the scale on which the model multiplies
    // areas and compares limits.
    in.irrigatedWet = strategy.IrrigatedWet() / 100.0;
    in.irrigatedDry = strategy.IrrigatedDry() / 100.0;
    in.rainfall = scenario.Rainfall();
    in.climateChange = scenario.ClimateChange();
    in.saltIntake = strategy.MeasureActive(planning::kMeasureSaltIntake);
    in.reservoir = strategy.MeasureActive(planning::kMeasureReservoir);
    in.reservoirVolume = strategy.MeasureValue(planning::kMeasureReservoir);
    in.regulator = strategy.MeasureActive(planning::kMeasureRegulator);
    return in;
}

}  // namespace engine
