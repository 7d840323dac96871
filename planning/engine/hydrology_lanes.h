// Many years of the daily hydrology advanced side by side, four to a SIMD vector.
//
// A simulated day is a chain of dependent operations (the zone salinities of the previous
// day, the withdrawal, the level, the salt mass) whose divisions leave the processor
// mostly waiting; years in the lanes of a vector share each instruction, and several
// vectors in flight overlap their chains. Every lane performs the operations of
// SimulateYear in the same order (IEEE arithmetic gives the same bits in any lane; no
// operation is fused or reassociated), so each year's totals are those of the year
// simulated alone, bit for bit. Built for the x86-64 baseline, AVX2 and AVX-512 (the
// best the processor has is chosen once, at the first call).
#pragma once

#include <span>

#include "planning/engine/hydrology_year.h"

namespace engine::hydrology {

// One year to simulate: a year file and the case's inputs (not owned).
struct YearLane {
    const HydrologyYearFile* year = nullptr;
    const HydrologyInputs* inputs = nullptr;
};

// totals[i] receives the totals of lanes[i]; the spans have the same size.
void SimulateYears(std::span<const YearLane> lanes, std::span<YearTotals> totals);

// The same with the code for one instruction set (tests compare them all).
enum class LaneCode { kBaseline, kAvx2, kAvx512 };
[[nodiscard]] bool Supported(LaneCode code);
void SimulateYears(std::span<const YearLane> lanes, std::span<YearTotals> totals, LaneCode code);

}  // namespace engine::hydrology
