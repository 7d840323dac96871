// The global parameter block behind a scenario's climate, tectonic and sand-transport
// levels. One block per planning state; the predefined build resets it and every
// successful load of a user-selections file replaces it.
//
// Stored form (516 bytes, no type id), little-endian:
//   offset   0  4 reals   TectonicModerate, TectonicHigh, SeaLevelLow, SeaLevelHigh
//   offset  32  2 int16   WaveDirectionModerate, WaveDirectionHigh
//   offset  36  6 x 10 reals, cell 1 first: WaveHeightCurrent, WaveHeightModerate,
//               WaveHeightHigh, GrainSizeCurrent, GrainSizeModerate, GrainSizeHigh
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "common/core/object_stream.h"

namespace planning {

inline constexpr int kErosionCellCount = 10;  // erosion cells 1-10

// Per-cell values; index 0 holds cell 1.
using CellTable = std::array<double, kErosionCellCount>;

// The current wave direction, degrees from north.
inline constexpr double kCurrentWaveDirection = 270.0;

struct ScenarioParameters {
    static constexpr std::size_t kStoredBytes = 516;

    double TectonicModerate = 0.2;  // m per 100 years
    double TectonicHigh = 0.8;
    double SeaLevelLow = 0.3;  // m per 100 years
    double SeaLevelHigh = 1.0;
    std::int16_t WaveDirectionModerate = 290;  // degrees after 100 years
    std::int16_t WaveDirectionHigh = 320;
    CellTable WaveHeightCurrent = Filled(1.0);
    CellTable WaveHeightModerate = Filled(1.2);
    CellTable WaveHeightHigh = Filled(1.4);
    CellTable GrainSizeCurrent = Filled(1.0);
    CellTable GrainSizeModerate = Filled(1.2);
    CellTable GrainSizeHigh = Filled(1.2);

    void Store(core::StreamWriter& w) const;
    // Reads the block; on a short input the reader fails and the result is unusable.
    static ScenarioParameters Load(core::StreamReader& r);

    friend bool operator==(const ScenarioParameters&, const ScenarioParameters&) = default;

    static constexpr CellTable Filled(double v) {
        CellTable t{};
        t.fill(v);
        return t;
    }
};

static_assert(4 * 8 + 2 * 2 + 6 * kErosionCellCount * 8 == ScenarioParameters::kStoredBytes);

}  // namespace planning
