// The figures an exploration's views and pictures show, from a run or read back from the
// folder a run wrote: per strategy the spread of each result (minimum, 5th, 50th, 95th
// percentile, maximum), the share of first places and the discovery's trajectory.
//
// A saved folder is read from summary.csv and, when ranked, discovery-trajectory.csv, as
// the explore outputs write them (explore_outputs.h); the files may come from anyone, so
// every line is checked and anything else is refused with the file, the line and what is
// wrong. What the files do not hold stays unknown: the sampled range of a variable the
// box does not restrict (NaN), and the samples themselves.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "planning/data/case.h"
#include "planning/engine/exploration/discovery.h"
#include "planning/engine/exploration/exploration_part.h"
#include "planning/headless/explore_outputs.h"

namespace workbench {

// Minimum, 5th, 50th and 95th percentile, maximum.
using ResultSpread = std::array<double, 5>;

struct ExploreFigures {
    std::uint64_t samples = 0;
    std::vector<std::string> strategies;
    std::string ranking;   // how the futures were ranked; empty: not ranked
    std::string unranked;  // why not
    // Per strategy: each result's spread, the share and count of first places.
    std::vector<std::array<ResultSpread, planning::kCaseResultCount>> spreads;
    std::vector<double> firstShares;
    std::vector<std::uint64_t> firstCounts;
    std::vector<engine::Discovery> discoveries;  // per strategy when ranked
};

[[nodiscard]] ExploreFigures FiguresOf(const engine::ExplorationPart& run,
                                       const DiscoveredBoxes& boxes);

// The figures of the exploration saved in `dir`; nullopt with the reason in `why`.
[[nodiscard]] std::optional<ExploreFigures> ReadSavedExploration(const std::filesystem::path& dir,
                                                                 std::string& why);

}  // namespace workbench
