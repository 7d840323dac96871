/*
 * Collects the inputs of the hazard indicators for one case from its scenario, strategy,
 * development and investment demand. The development and the investment must already be computed
 * for that same case. The result holds plain values, so it does not depend on the arguments
 * afterwards.
 */
#include "planning/engine/hazard_inputs.h"

#include "planning/data/scenario.h"
#include "planning/data/strategy.h"
#include "planning/engine/erosion_inputs.h"

namespace engine {

HazardInputs MakeHazardInputs(const planning::Scenario& scenario,
                              const planning::Strategy& strategy, const ModelValues& values,
                              const DevelopmentModel& development, const SectorVector& investment) {
    HazardInputs in;
    in.climateChange = scenario.ClimateChange();
    in.seaLevelRise100 = scenario.SeaLevelRise(100.0);
    in.stormSurge100 = scenario.ClimateTerm3(100.0);
    in.dischargeReduction100 = scenario.ClimateTerm4(100.0);

    in.option = CoastalOptionOf(strategy);
    in.diversionCanal = strategy.MeasureActive(planning::kMeasureDiversionCanal);
    in.floodProtection = strategy.MeasureActive(planning::kMeasureFloodProtection);
    for (int c = 1; c <= kErosionCells; ++c)
        in.beachNourishment[c] = strategy.BeachNourishment(c);
    // ProtectionValue uses this area from the strategy, while ChangeAffected uses the
    // development's agricultureArea set below.
    in.agricultureAfterShifts = strategy.AreaAfter(planning::kLandAgriculture);

    in.population = development.Population();
    in.agricultureArea = development.AgricultureArea();
    in.shrimpArea = development.ShrimpArea();
    // Column 0 holds the base investment; column 1 holds the exports.
    for (int i = 0; i < kSectors; ++i)
        in.baseInvestment[i] = values.baseInvestmentExport[i][0];
    in.investment = investment;
    return in;
}

}  // namespace engine
