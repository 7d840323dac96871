/*
 * Fills one ErosionInputs in two passes: the scenario pass starts from a default-constructed
 * struct and samples the time functions, then the strategy pass writes its own fields into the
 * result. The two passes set different fields, so the scenario half can be kept while only the
 * strategy half is rewritten for the next case. The scenario pass also shifts 0-based data to the
 * model's 1-based cells and decades, and index 0 keeps its default.
 */
#include "planning/engine/erosion_inputs.h"

#include <array>
#include <span>

#include "planning/data/scenario.h"
#include "planning/data/scenario_parameters.h"
#include "planning/data/strategy.h"

namespace engine {

CoastalOption CoastalOptionOf(const planning::Strategy& strategy) {
    switch (strategy.Coastal().Option) {
        case planning::kCoastalProtect:
            return CoastalOption::kProtect;
        case planning::kCoastalAdapt:
            return CoastalOption::kAdapt;
        default:
            return CoastalOption::kRetreat;
    }
}

ErosionInputs MakeErosionInputs(const planning::Scenario& scenario,
                                const planning::Strategy& strategy,
                                const planning::ScenarioParameters& parameters) {
    ErosionInputs in = ScenarioErosionInputs(scenario, parameters);
    SetStrategyErosionInputs(strategy, in);
    return in;
}

ErosionInputs ScenarioErosionInputs(const planning::Scenario& scenario,
                                    const planning::ScenarioParameters& parameters) {
    ErosionInputs in;
    // Without a change of sand transport the waves, their direction and the grain size
    // stay as they are (factors 1, direction 270): the defaults of the inputs.
    const bool sandChange = !(scenario.SandTransport() <= 0.0);
    // Packed from 0 while the result is not: times[0] = 10 belongs to populationIncrease[1] and
    // times[9] = 100 to populationIncrease[10]. The subspan(1) makes that shift.
    std::array<double, kErosionDecades> times;
    for (int i = 1; i <= kErosionDecades; ++i)
        times[i - 1] = 10.0 * i;
    scenario.PopulationIncreases(times, std::span(in.populationIncrease).subspan(1));
    for (int i = 1; i <= kErosionDecades; ++i) {
        const double t = 10.0 * i;
        // The flag is a negated <=, so a NaN level counts as a change and reaches the calls below.
        if (!sandChange)
            continue;
        in.waveDirection[i] = scenario.WaveDirection(t, parameters);
        scenario.SandFactorsAt(t, parameters, in.waveHeightFactor[i], in.grainSizeFactor[i]);
    }
    for (int c = 1; c <= kErosionCells; ++c)
        in.waveHeightCurrent[c] = parameters.WaveHeightCurrent[c - 1];
    // Sampled at t = 1, so the amounts of one year serve directly as yearly rates in the vertical
    // part of the model.
    in.seaLevelRise = scenario.SeaLevelRise(1.0);
    in.tectonicLift = scenario.TectonicLiftAt(1.0, parameters);
    return in;
}

// No assignment depends on a condition, so a struct reused from another case keeps none of its
// measures. A strategy field added to ErosionInputs has to be set here too, or it would carry
// over.
void SetStrategyErosionInputs(const planning::Strategy& strategy, ErosionInputs& in) {
    in.reservoir = strategy.MeasureActive(planning::kMeasureReservoir);
    in.regulator = strategy.MeasureActive(planning::kMeasureRegulator);
    in.diversionCanal = strategy.MeasureActive(planning::kMeasureDiversionCanal);
    in.agricultureShift = strategy.NetChange(planning::kLandAgriculture);
    for (int c = 1; c <= kErosionCells; ++c) {
        in.beachNourishment[c] = strategy.BeachNourishment(c);
        in.groundwater[c] = strategy.Groundwater(c) != 0;
    }
    in.dredgingPeriod = strategy.DredgingPeriod();
    const planning::EconomicMeasures& economic = strategy.Economic();
    in.miningControl = economic.SandMiningControl();
    in.miningCell3 = economic.SandMiningCell3();
    in.miningCell9 = economic.SandMiningCell9();
    in.oilGasCell2 = economic.OilGasCell2();
    in.oilGasCell9 = economic.OilGasCell9();
    in.option = CoastalOptionOf(strategy);
}

}  // namespace engine
