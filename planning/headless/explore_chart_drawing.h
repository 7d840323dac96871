// The pictures of a whole exploration, as descriptions for the chart drawer
// (explore_charts.h): a box plot per chosen result (one box per strategy) and, when
// ranked, a bar chart of the first places and, per strategy that ranks first somewhere,
// its discovery's trade-off (tradeoff-STRATEGY.png) and its box over the samples
// (box-STRATEGY.png).
#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "planning/engine/exploration/exploration_part.h"
#include "planning/headless/explore_charts.h"
#include "planning/headless/explore_figures.h"
#include "planning/headless/explore_outputs.h"

namespace workbench {

// Charts and the texts and numbers they point to, which stay where they are (also when
// the set is moved).
struct ExploreChartSet {
    std::vector<ExploreChart> charts;
    std::deque<std::string> texts;
    std::deque<std::vector<double>> numbers;
    std::deque<std::vector<unsigned char>> marks;
    std::deque<std::vector<const char*>> names;

    const char* Text(std::string s) { return texts.emplace_back(std::move(s)).c_str(); }
    const double* Numbers(std::vector<double> v) {
        return numbers.emplace_back(std::move(v)).data();
    }
    const unsigned char* Marks(std::vector<unsigned char> v) {
        return marks.emplace_back(std::move(v)).data();
    }
};

// The box plot of result `index` over the strategies (file DIR/rINDEX.png).
void AddResultChart(ExploreChartSet& set, const ExploreFigures& figures,
                    const std::filesystem::path& dir, std::size_t index);
// The share of first places per strategy (DIR/ranks_first.png); only for a ranked run.
void AddFirstPlacesChart(ExploreChartSet& set, const ExploreFigures& figures,
                         const std::filesystem::path& dir);
// Coverage against density of every box on strategy `j`'s way, the box at trajectory
// step `marked` marked (DIR/tradeoff-STRATEGY.png).
void AddTradeOffChart(ExploreChartSet& set, const ExploreFigures& figures,
                      const std::filesystem::path& dir, std::size_t j, std::size_t marked);
// The samples on two variables (across, up; by default the two the box at trajectory
// step `step` restricts most), the strategy's first places marked, and that box
// (DIR/box-STRATEGY.png).
void AddBoxChart(ExploreChartSet& set, const engine::ExplorationPart& run,
                 const DiscoveredBoxes& boxes, const std::filesystem::path& dir, std::size_t j,
                 std::size_t step,
                 std::optional<std::pair<std::size_t, std::size_t>> variables = std::nullopt);

// Every picture of a whole run in DIR: the box plots of `results`, and when ranked the
// first places and each strategy's chosen box and trade-off.
[[nodiscard]] ExploreChartSet ExploreCharts(const engine::ExplorationPart& run,
                                            const DiscoveredBoxes& boxes,
                                            const std::filesystem::path& dir,
                                            const std::vector<std::size_t>& results);

}  // namespace workbench
