// What the RAM demonstration and its result charts share for the whole run: the
// selected step and species radios, the disturbance chosen for the intensity charts
// and whether the bay chart is the one to show. Each step view sets them again.
#pragma once

#include <cstdint>

namespace ecoresults {

struct RamViewState {
    std::int16_t RamStep = 106;          // step radio 101 ... 106
    std::int16_t RamSpecies = 107;       // species radio 107 ... 110
    std::int16_t DisturbanceChoice = 0;  // 1 TBT, 2 PCB, 3 Oil, 4 Sand extraction, 5 Beamtrawl
    bool BayView = false;
};

// The program's one instance.
[[nodiscard]] RamViewState& ProgramRamViews();

}  // namespace ecoresults
