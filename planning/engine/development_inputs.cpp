/*
 * Flattens a scenario and strategy, and the model's cost tables, into the plain structs that
 * DevelopmentModel::Compute takes together. The two functions share no state, and the inputs alone
 * also serve MangroveArea.
 */
#include "planning/engine/development_inputs.h"

#include "planning/data/scenario.h"
#include "planning/data/strategy.h"
#include "planning/engine/erosion_inputs.h"

namespace engine {

DevelopmentInputs MakeDevelopmentInputs(const planning::Scenario& scenario,
                                        const planning::Strategy& strategy) {
    DevelopmentInputs in;
    in.populationGrowth = scenario.PopulationGrowth();
    in.shrimpPriceIncrease = scenario.ShrimpPriceIncrease();
    in.climateChange = scenario.ClimateChange();
    const planning::LandUseTable& shift = strategy.LandUseShift();
    // Index order must stay [from][to], since the model sums columns to find what a class gains. A
    // shift[0][1] of 10 means 10 km2 from agriculture to shrimp, costing 10 * 100 = 1000.
    for (int from = 0; from < kLandUses; ++from) {
        for (int to = 0; to < kLandUses; ++to)
            in.landUseShift[from][to] = shift[from][to];
    }
    in.mangroveSanctuary = strategy.MeasureActive(planning::kMeasureMangroveSanctuary);
    in.reservoir = strategy.MeasureActive(planning::kMeasureReservoir);
    // Copied even when the reservoir is inactive; Compute reads it only if the flag is set.
    in.reservoirVolume = strategy.MeasureValue(planning::kMeasureReservoir);
    in.regulator = strategy.MeasureActive(planning::kMeasureRegulator);
    in.diversionCanal = strategy.MeasureActive(planning::kMeasureDiversionCanal);
    in.newResidentialArea = strategy.MeasureActive(planning::kMeasureNewResidentialArea);
    in.coastalOption = CoastalOptionOf(strategy);
    return in;
}

DevelopmentCosts MakeDevelopmentCosts(const ModelValues& values) {
    const InvestmentTables& w = values.workingInvestments;
    DevelopmentCosts costs;
    costs.newResidentialArea = w.economicCost;
    costs.mangroveSanctuary = w.environmentalCosts[kMangSanct];
    costs.diversionCanal = w.publicWorksCosts[kDivCanal];
    costs.regulator = w.publicWorksCosts[kRegulatorWorks];
    // A unit price, which Compute multiplies by the volume plus 250.
    costs.reservoir = w.publicWorksCosts[kReservoirWorks];
    // Also a rate: Compute scales it by 0.01 * 850 * 1000 = 8500 before the climate factor.
    costs.retreat = w.publicWorksCosts[kRetreat];
    costs.adapt = w.publicWorksCosts[kAdapt];
    costs.protect = w.publicWorksCosts[kProtect];
    return costs;
}

}  // namespace engine
