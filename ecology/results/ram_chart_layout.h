// Where "RAM results" (dialog 3900) puts the charts of the current RAM step: the frame
// of each chart of the catalogue, the analysed case's chart beside or above its base
// case's. Step 6 shows the bay chart, or the two species distributions when they were
// asked for; step 1 the two intensity charts of the chosen disturbance (none before a
// choice).
#pragma once

#include <vector>

#include "ecology/results/ram_view_state.h"

namespace ecoresults {

// The frames of dialog 3900.
enum RamChartFrame : int {
    kFrameTopRight = 101,
    kFrameTopLeft = 102,
    kFrameBottomLeft = 103,
    kFrameMiddleLeft = 104,
    kFrameMiddleRight = 105,
    kFrameWhole = 106,
    kFrameUpperHalf = 107,
    kFrameLowerHalf = 108,
};

// A chart of the catalogue (RamChart) on a frame.
struct PlacedRamChart {
    int frame;
    int chart;
};
// In the order they are made.
[[nodiscard]] std::vector<PlacedRamChart> RamResultsLayout(const RamViewState& state);

}  // namespace ecoresults
