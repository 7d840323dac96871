// The pictures of a whole exploration: a box plot per chosen result (one box per
// strategy) and, when ranked, a bar chart of the first places and, per strategy that
// ranks first somewhere, its discovery's trade-off (tradeoff-STRATEGY.png) and its box
// over the samples (box-STRATEGY.png), drawn by the charts module (explore_charts.h)
// into DIR.
#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "planning/engine/exploration/exploration_part.h"
#include "planning/headless/explore_outputs.h"

namespace workbench {

// The exit status: 1 (told) when a picture could not be written, or when the module is
// missing and the charts were `asked` for; without the module otherwise only told.
int DrawExploreCharts(const engine::ExplorationPart& run, const DiscoveredBoxes& boxes,
                      const std::filesystem::path& dir, const std::vector<std::size_t>& results,
                      bool asked);

}  // namespace workbench
