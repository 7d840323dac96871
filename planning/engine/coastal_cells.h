// The ten erosion cells of the coast: their kind, length, shore orientation and the share
// of the coastal population living in each. Arrays are indexed by cell number 1..10;
// entry 0 exists only for the shore angle (the boundary ahead of cell 1) and is unused
// elsewhere.
#pragma once

#include <array>

namespace engine {

inline constexpr int kErosionCells = 10;
// Rows of a per-cell array: index 0 plus cells 1..10.
inline constexpr int kCellRows = kErosionCells + 1;

using CellValues = std::array<double, kCellRows>;

// Open sandy coast, in the order longshore transport is followed.
inline constexpr std::array<int, 7> kSandyCells = {1, 2, 3, 4, 5, 9, 10};
// Cells inside the bay.
inline constexpr std::array<int, 3> kBayCells = {6, 7, 8};

// Cell length, km.
inline constexpr CellValues kCellLength = {0, 30, 30, 30, 25, 5, 15, 10, 15, 20, 20};
// Shore orientation, degrees from north.
inline constexpr CellValues kShoreAngle = {350, 345, 340, 320, 300, 270, 150, 300, 335, 345, 330};
// Share of the coastal population per cell (also the homelessness table).
inline constexpr CellValues kCellPopulationShare = {0,   0.1, 0.1, 0.15, 0.35, 0.05,
                                                    0.0, 0.0, 0.0, 0.15, 0.1};

constexpr bool IsSandyCell(int cell) {
    for (int c : kSandyCells)
        if (c == cell)
            return true;
    return false;
}

constexpr bool IsBayCell(int cell) {
    return cell >= 6 && cell <= 8;
}

}  // namespace engine
