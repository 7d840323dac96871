// The RAM charts of "RAM results" for an analysed case A and its base case B, read
// from their intensities and RAM results (nothing is computed): the intensities of each
// disturbance per area (one chart per case), survival and reproduction from disturbance,
// integrated survival and reproduction, and the population risk value per area (each
// for A and B), the population risk value of the whole bay (both cases), and the
// current and expected species distributions of A.
#pragma once

#include <array>

#include "common/charts/chart_model.h"
#include "ecology/model/eco_case.h"

namespace ecoresults {

enum RamChart : int {
    kTbtIntensities = 0,  // A; the base case's chart follows each analysed one
    kTbtIntensitiesBase,
    kPcbIntensities,
    kPcbIntensitiesBase,
    kOilIntensities,
    kOilIntensitiesBase,
    kSandIntensities,
    kSandIntensitiesBase,
    kBeamtrawlIntensities,
    kBeamtrawlIntensitiesBase,
    kSurvivalFromDisturbance,
    kSurvivalFromDisturbanceBase,
    kReproductionFromDisturbance,
    kReproductionFromDisturbanceBase,
    kIntegratedSurvival,
    kIntegratedSurvivalBase,
    kIntegratedReproduction,
    kIntegratedReproductionBase,
    kRiskPerArea,
    kRiskPerAreaBase,
    kBayPopulationRisk,
    kCurrentDistribution,
    kExpectedDistribution,
};
inline constexpr int kRamChartCount = 23;

// The disturbances as the intensity charts are chosen (1 TBT, 2 PCB, 3 Oil,
// 4 Sand extraction, 5 Beamtrawl).
inline constexpr int kDisturbanceChoices = 5;

// The intensity chart of disturbance `choice` (1 ... 5) for A or B; -1 outside.
[[nodiscard]] int IntensityChart(int choice, bool base);

// Every chart, in the order above.
[[nodiscard]] std::array<charts::ChartModel, kRamChartCount> RamCharts(
    const ecology::EcoCaseResults& analysed, const ecology::EcoCaseResults& base);

// A short name of chart i for files ("tbt-intensities-current", ...).
[[nodiscard]] const char* RamChartName(int i);

}  // namespace ecoresults
