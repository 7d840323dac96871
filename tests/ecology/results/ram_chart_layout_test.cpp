// Which charts "RAM results" shows for each step and where: the analysed case's chart
// above or left of its base case's, step 1 only once a disturbance is chosen, step 6's
// bay chart or the two distributions.
#include "ecology/results/ram_chart_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ecology/results/ram_charts.h"
#include "ecology/results/ram_steps.h"

namespace ecoresults {
namespace {

// Flattens a layout into one string of "frame:chart" entries, in the order they were placed, so
// that a single comparison covers the frames, the charts, their number and their order. A mismatch
// then prints chart names instead of raw structures, and an empty layout becomes an empty string.
std::string Describe(const std::vector<PlacedRamChart>& placed) {
    std::string out;
    for (const PlacedRamChart& p : placed)
        out += std::to_string(p.frame) + ":" + RamChartName(p.chart) + " ";
    return out;
}

TEST(RamChartLayoutTest, EachStepPlacesItsCharts) {
    struct Case {
        std::int16_t step;
        std::int16_t disturbance;
        bool bay;
        std::vector<PlacedRamChart> expected;
    };
    // The disturbance is set only in rows of step 1, where 0 means that none is chosen and leaves
    // the window empty, 3 gives the oil pair and 5 the beamtrawl pair. Step 100 is not a step of
    // the demonstration and must also give an empty layout.
    const Case cases[] = {
        {kStepIntensities, 0, false, {}},
        {kStepIntensities,
         3,
         false,
         {{kFrameUpperHalf, kOilIntensities}, {kFrameLowerHalf, kOilIntensitiesBase}}},
        {kStepIntensities,
         5,
         false,
         {{kFrameUpperHalf, kBeamtrawlIntensities}, {kFrameLowerHalf, kBeamtrawlIntensitiesBase}}},
        {kStepEffects,
         0,
         false,
         {{kFrameTopLeft, kSurvivalFromDisturbance},
          {kFrameMiddleLeft, kSurvivalFromDisturbanceBase},
          {kFrameTopRight, kReproductionFromDisturbance},
          {kFrameMiddleRight, kReproductionFromDisturbanceBase}}},
        {kStepIntegrated,
         0,
         false,
         {{kFrameTopLeft, kIntegratedSurvival},
          {kFrameMiddleLeft, kIntegratedSurvivalBase},
          {kFrameTopRight, kIntegratedReproduction},
          {kFrameMiddleRight, kIntegratedReproductionBase}}},
        {kStepRiskPerArea,
         0,
         false,
         {{kFrameUpperHalf, kRiskPerArea}, {kFrameLowerHalf, kRiskPerAreaBase}}},
        {kStepDistribution, 0, false, {{kFrameWhole, kCurrentDistribution}}},
        {kStepBay, 0, true, {{kFrameWhole, kBayPopulationRisk}}},
        {kStepBay,
         0,
         false,
         {{kFrameUpperHalf, kCurrentDistribution}, {kFrameLowerHalf, kExpectedDistribution}}},
        {100, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step) + " disturbance " +
                     std::to_string(c.disturbance) + (c.bay ? " bay" : ""));
        // A new state for each row keeps a choice made for one step from leaking into the next.
        RamViewState state;
        state.RamStep = c.step;
        state.DisturbanceChoice = c.disturbance;
        state.BayView = c.bay;
        // Both sides pass through Describe, so placing the right charts in another order fails as
        // well.
        EXPECT_EQ(Describe(RamResultsLayout(state)), Describe(c.expected));
    }
}

}  // namespace
}  // namespace ecoresults
