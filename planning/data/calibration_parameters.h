// Calibration values of the erosion model, carried by the planning state and the
// user-selections file; the model calibration dialog edits them.
//
// Stored form (144 bytes, no type id): the 8 reals in field order, then
// CurrentErosionRate for cells 1-10 (10 reals).
#pragma once

#include <array>
#include <cstddef>

#include "common/core/object_stream.h"
#include "planning/data/scenario_parameters.h"

namespace planning {

struct CalibrationParameters {
    static constexpr std::size_t kStoredBytes = 144;

    double MarineShare = 0.5;
    double AverageSlope = 0.015;
    double ActiveHeight = 10.0;
    double AlluvialAgricultureShare = 0.1;
    double DiversionFactor = 0.4;
    double RegulatorFactor = 0.4;
    double ReservoirFactor = 0.4;
    double GroundwaterSubsidence = 0.3;
    // Observed erosion rate, m per year; index 0 holds cell 1.
    CellTable CurrentErosionRate = {1.7, 1.3, 1.9, 0.7, -0.6, -2.0, -4.0, -3.0, 0.7, 1.3};

    void Store(core::StreamWriter& w) const;
    static CalibrationParameters Load(core::StreamReader& r);

    friend bool operator==(const CalibrationParameters&, const CalibrationParameters&) = default;
};

static_assert((8 + kErosionCellCount) * 8 == CalibrationParameters::kStoredBytes);

}  // namespace planning
