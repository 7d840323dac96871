/*
 * Maps the current step to a list of frame and chart pairs, without drawing anything. Where a step
 * shows both cases, the analysed chart and its base chart are neighbours in the list. A step
 * outside the switch yields an empty list, so callers must accept having nothing to place.
 */
#include "ecology/results/ram_chart_layout.h"

#include "ecology/results/ram_charts.h"
#include "ecology/results/ram_steps.h"

namespace ecoresults {

std::vector<PlacedRamChart> RamResultsLayout(const RamViewState& state) {
    switch (state.RamStep) {
        case kStepBay:
            if (state.BayView)
                return {{kFrameWhole, kBayPopulationRisk}};
            return {{kFrameUpperHalf, kCurrentDistribution},
                    {kFrameLowerHalf, kExpectedDistribution}};
        case kStepDistribution:
            return {{kFrameWhole, kCurrentDistribution}};
        case kStepRiskPerArea:
            return {{kFrameUpperHalf, kRiskPerArea}, {kFrameLowerHalf, kRiskPerAreaBase}};
        case kStepIntegrated:
            return {{kFrameTopLeft, kIntegratedSurvival},
                    {kFrameMiddleLeft, kIntegratedSurvivalBase},
                    {kFrameTopRight, kIntegratedReproduction},
                    {kFrameMiddleRight, kIntegratedReproductionBase}};
        case kStepEffects:
            return {{kFrameTopLeft, kSurvivalFromDisturbance},
                    {kFrameMiddleLeft, kSurvivalFromDisturbanceBase},
                    {kFrameTopRight, kReproductionFromDisturbance},
                    {kFrameMiddleRight, kReproductionFromDisturbanceBase}};
        case kStepIntensities: {
            // The base chart's index directly follows the analysed one: choice 2 gives charts 2
            // and 3. A choice outside 1 to 5 gives -1, and no chart is placed.
            const int analysed = IntensityChart(state.DisturbanceChoice, false);
            if (analysed < 0)
                return {};
            return {{kFrameUpperHalf, analysed}, {kFrameLowerHalf, analysed + 1}};
        }
        default:
            return {};
    }
}

}  // namespace ecoresults
