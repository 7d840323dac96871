// Where a strategy ranks first: the box of scenario-variable ranges in which it does so
// most densely, found by patient rule induction. Starting from all samples, each step
// peels off the 5 % of the samples in the box at the low or the high end of one variable
// (for a level variable: its lowest or highest level left), taking the peel that leaves
// the densest box; peeling stops when the box would hold less than the minimum coverage
// of the strategy's first places. Of the boxes on the way, the densest is kept (the
// first, and so the largest, of equally dense ones).
//   coverage = first places in the box / all first places
//   density  = first places in the box / samples in the box
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "planning/engine/exploration/scenario_space.h"

namespace engine {

struct DiscoveryOptions {
    double peel = 0.05;
    double minCoverage = 0.5;
};

struct DiscoveryBox {
    std::uint64_t hits = 0;     // first places in all samples
    std::uint64_t samples = 0;  // samples in the box
    double coverage = 0.0;
    double density = 0.0;
    std::array<bool, kSpaceVariables> restricted{};  // narrower than the samples' range
    SpacePoint low{};                                // the box, for every variable
    SpacePoint high{};
    int steps = 0;  // peels to the box kept
};

// `hit[i]` says whether the strategy ranks first at `points[i]`. `space` says which
// variables are level variables. With no hit at all the box is empty (coverage 0).
[[nodiscard]] DiscoveryBox FindDiscoveryBox(std::span<const SpacePoint> points,
                                            std::span<const std::uint8_t> hit,
                                            const ScenarioSpace& space,
                                            const DiscoveryOptions& options = {});

}  // namespace engine
