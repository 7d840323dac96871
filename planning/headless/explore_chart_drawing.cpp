/*
 * Describes the pictures of a finished exploration as a set of charts. ExploreCharts is the way
 * through: it derives the figures once, then adds the result charts, the chart of first places
 * and, per strategy, a trade-off and a box chart. Each adder fills one ExploreChart and appends
 * it. Texts, numbers and marks are handed to the set and the chart keeps what the set gives back,
 * so the charts are to be used while their set is alive. Strategies are matched by index j
 * throughout, which needs the run, the figures and the boxes in the same order.
 */
#include "planning/headless/explore_chart_drawing.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>

#include "planning/headless/explore_charts.h"
#include "planning/headless/explore_outputs.h"

namespace workbench {
namespace {

namespace fs = std::filesystem;

// The box chart shows at most this many samples (every k-th), enough to see the shape.
constexpr std::size_t kMostScatteredSamples = 1500;

// Each call starts a new list inside the set. The pointer is taken after the last push_back,
// because a growing list may move its buffer; for the same reason the list must not grow
// afterwards.
const char* const* StrategyNames(ExploreChartSet& set, const std::vector<std::string>& strategies) {
    std::vector<const char*>& names = set.names.emplace_back();
    for (const std::string& n : strategies)
        names.push_back(set.Text(n));
    return names.data();
}

// A strategy's name as part of a file name: letters, digits, '-', '_' and '.' kept.
std::string FileWord(const std::string& name) {
    // Works byte by byte with fixed ranges, so the result does not depend on the locale:
    // "Dike+Sand 2" becomes "Dike_Sand_2", and a letter of two bytes in UTF-8 becomes two
    // underscores.
    std::string word;
    for (const char c : name) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        word += keep ? c : '_';
    }
    // An empty name gives "_" and ".x" gives "_.x", so the word never starts with a dot. The test
    // for empty comes first because front() needs a character.
    return word.empty() || word.front() == '.' ? "_" + word : word;
}

}  // namespace

// Needs j to be a strategy of the figures and `marked` a step of its trajectory; neither is
// checked. A marked step that is also the chosen one is labelled as chosen.
void AddTradeOffChart(ExploreChartSet& set, const ExploreFigures& figures, const fs::path& dir,
                      std::size_t j, std::size_t marked) {
    const engine::Discovery& d = figures.discoveries[j];
    const std::string& strategy = figures.strategies[j];
    ExploreChart c;
    c.kind = kPointChart;
    c.file = set.Text((dir / ("tradeoff-" + FileWord(strategy) + ".png")).string());
    const engine::DiscoveryBox& shown = d.trajectory[marked];
    char shownFigures[80];
    std::snprintf(shownFigures, sizeof shownFigures, "%s: coverage %.2f, density %.2f",
                  marked == d.chosen ? "chosen" : "marked", shown.coverage, shown.density);
    c.title = set.Text("Where " + strategy + " ranks first: coverage against density of the " +
                       std::to_string(d.trajectory.size()) + " boxes of the discovery (" +
                       shownFigures + ")");
    c.xAxisTitle = "coverage (first places in the box / all first places)";
    c.axisTitle = "density (first places in the box / samples in it)";
    std::vector<double> values;
    std::vector<unsigned char> marks;
    for (std::size_t k = 0; k < d.trajectory.size(); ++k) {
        values.push_back(d.trajectory[k].coverage);
        values.push_back(d.trajectory[k].density);
        // One mark per box against two numbers per box, so the count of points below comes from
        // the marks.
        marks.push_back(k == marked ? 1 : 0);
    }
    c.count = static_cast<int>(marks.size());
    c.values = set.Numbers(std::move(values));
    c.marked = set.Marks(std::move(marks));
    c.plainName = "boxes on the way (peeled, then pasted)";
    c.markedName = marked == d.chosen ? "chosen box (discovery.csv)" : "marked box";
    c.joined = 1;
    // Both measures are shares of at most 1; ending the axes at 1.1 keeps a point at 1 off the
    // edge.
    c.xRange[1] = c.yRange[1] = 1.1;
    c.ticks = 12;
    set.charts.push_back(c);
}

namespace {

// How narrow the box is along a variable: its share of the samples' range (of the
// levels, for a level variable).
double KeptShare(const engine::ExplorationPart& run, const engine::DiscoveryBox& box,
                 const engine::DiscoveryBox& whole, std::size_t v) {
    // Levels are counted, both ends included: levels 0, 1, 2, 3 and a box from 1 to 2 give 2/4 =
    // 0.5. For other variables it is a ratio of lengths: 20 to 50 out of 0 to 100 gives 0.3.
    const engine::VariableRange& r = run.space.ranges[v];
    if (r.levels) {
        const auto kept = std::count_if(r.levelValues.begin(), r.levelValues.end(), [&](double x) {
            return x >= box.low[v] && x <= box.high[v];
        });
        return static_cast<double>(kept) / static_cast<double>(r.levelValues.size());
    }
    const double span = whole.high[v] - whole.low[v];
    // A variable that never varied has no span; 1.0 avoids the division by zero and sorts it with
    // those the box does not narrow.
    return span > 0 ? (box.high[v] - box.low[v]) / span : 1.0;
}

}  // namespace

// Level variables spread their samples a little around each level.
void AddBoxChart(ExploreChartSet& set, const engine::ExplorationPart& run,
                 const DiscoveredBoxes& boxes, const fs::path& dir, std::size_t j, std::size_t step,
                 std::optional<std::pair<std::size_t, std::size_t>> variables) {
    const engine::Discovery& d = boxes.strategies[j];
    const engine::DiscoveryBox& box = d.trajectory[step];
    // The first box of the trajectory is taken as the full range of the samples; the shares, the
    // spread and the axis limits are all measured against it.
    const engine::DiscoveryBox& whole = d.trajectory.front();
    std::array<std::size_t, engine::kSpaceVariables> order{};
    for (std::size_t v = 0; v < order.size(); ++v)
        order[v] = v;
    // Puts the most narrowed variables first; the stable sort keeps equal shares in variable
    // order, so the choice is the same each time.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return KeptShare(run, box, whole, a) < KeptShare(run, box, whole, b);
    });
    // Of the two narrowest, the one with the lower index goes on the x axis: shares of 0.5, 1 and
    // 0.2 for variables 0, 1 and 2, with the rest at 1, put 0 on x and 2 on y. A pair given by the
    // caller is used as it is.
    const std::size_t xv = variables ? variables->first : std::min(order[0], order[1]);
    const std::size_t yv = variables ? variables->second : std::max(order[0], order[1]);
    // The spread around a level: a tenth of the variable's range.
    const auto spread = [&](std::size_t v) {
        return run.space.ranges[v].levels ? 0.1 * (whole.high[v] - whole.low[v]) : 0.0;
    };
    // The shift is calculated from the sample and the variable, not drawn at random, so the same
    // run gives the same picture. The remainder lies in 0 to 2000, which maps to -1 to 1 times the
    // spread: 500 gives -0.5. Without levels the spread is 0 and the point stays where it is.
    const auto jitter = [&](std::size_t i, std::size_t v) {
        std::uint64_t h = (static_cast<std::uint64_t>(i) * 2 + v) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
        return spread(v) * (static_cast<double>(h % 2001) / 1000.0 - 1.0);
    };
    ExploreChart c;
    c.kind = kPointChart;
    const std::string& strategy = run.strategies[j];
    c.file = set.Text((dir / ("box-" + FileWord(strategy) + ".png")).string());
    // Rounded up, so that the limit holds: 1500 points give 1, 1501 give 2, and 4000 give 3, which
    // draws 1334 of them.
    const std::size_t every =
        (boxes.points.size() + kMostScatteredSamples - 1) / kMostScatteredSamples;
    c.title =
        set.Text("The box of " + strategy +
                 (step == d.chosen ? std::string(" (discovery.csv)")
                                   : " (step " + std::to_string(step) + ")") +
                 " over " + (every > 1 ? "every " + std::to_string(every) + "th of the " : "the ") +
                 std::to_string(boxes.points.size()) + " sampled futures");
    // The characters are used directly as a C string, so each name in the table must be followed
    // by a terminating zero.
    c.xAxisTitle = engine::kSpaceVariableNames[xv].data();
    c.axisTitle = engine::kSpaceVariableNames[yv].data();
    std::vector<double> values;
    std::vector<unsigned char> marked;
    for (std::size_t i = 0; i < boxes.points.size(); i += every) {
        values.push_back(boxes.points[i][xv] + jitter(i, xv));
        values.push_back(boxes.points[i][yv] + jitter(i, yv));
        // The mark follows the ranking and not the box, so marked points may lie outside the
        // rectangle and unmarked ones inside; that is what the picture is to show.
        marked.push_back(RanksFirst(run, i, j) ? 1 : 0);
    }
    c.count = static_cast<int>(marked.size());
    c.values = set.Numbers(std::move(values));
    c.marked = set.Marks(std::move(marked));
    c.plainName = "other samples";
    c.markedName = set.Text("samples where " + strategy + " ranks first");
    // The arrays decay to pointers in the pair, so writing to range sets the limits in the chart
    // itself.
    for (const auto& [v, range] : {std::pair{xv, c.xRange}, std::pair{yv, c.yRange}}) {
        // Leaves room for the shifted points and a little more: for a range of 0 to 10 a level
        // variable has a spread of 1 and a margin of 1.5, so its axis runs from -1.5 to 11.5;
        // another variable's runs from -0.5 to 10.5.
        const double margin = spread(v) + 0.05 * (whole.high[v] - whole.low[v]);
        range[0] = whole.low[v] - margin;
        range[1] = whole.high[v] + margin;
    }
    c.rectangleName = "box";
    // Widened by the spread, or points of a level on the box's edge would be drawn outside it
    // after their shift.
    c.rectangle[0] = box.low[xv] - spread(xv);
    c.rectangle[1] = box.high[xv] + spread(xv);
    c.rectangle[2] = box.low[yv] - spread(yv);
    c.rectangle[3] = box.high[yv] + spread(yv);
    set.charts.push_back(c);
}

void AddResultChart(ExploreChartSet& set, const ExploreFigures& figures, const fs::path& dir,
                    std::size_t index) {
    ExploreChart c;
    c.file = set.Text((dir / ("r" + std::to_string(index) + ".png")).string());
    c.title = set.Text(ResultTitle(index) + " over " + std::to_string(figures.samples) +
                       " sampled futures (whiskers: minimum and maximum; box: 5th to 95th "
                       "percentile; line: median)");
    c.axisTitle = set.Text(ResultTitle(index));
    std::vector<double> v;
    // The strategies' figures are laid end to end, in the order of the names set below; the chart
    // has no other link between a box and its name.
    for (const auto& spreads : figures.spreads)
        v.insert(v.end(), spreads[index].begin(), spreads[index].end());
    c.kind = kBoxPlotChart;
    c.count = static_cast<int>(figures.strategies.size());
    c.names = StrategyNames(set, figures.strategies);
    c.values = set.Numbers(std::move(v));
    set.charts.push_back(c);
}

void AddFirstPlacesChart(ExploreChartSet& set, const ExploreFigures& figures, const fs::path& dir) {
    ExploreChart c;
    c.file = set.Text((dir / "ranks_first.png").string());
    c.title =
        set.Text("Share of " + std::to_string(figures.samples) +
                 " sampled futures in which each strategy ranks first (" + figures.ranking + ")");
    c.axisTitle = "share of samples ranked first";
    c.kind = kBarChart;
    c.count = static_cast<int>(figures.strategies.size());
    c.names = StrategyNames(set, figures.strategies);
    // Copied, since the figures are shared by the other charts; one share per strategy, in the
    // order of the names.
    c.values = set.Numbers(figures.firstShares);
    set.charts.push_back(c);
}

// The order of the calls is the order of the charts in the set, with the results in the order
// asked for. An empty `results` gives no result charts, and a run without a ranking no chart of
// first places.
ExploreChartSet ExploreCharts(const engine::ExplorationPart& run, const DiscoveredBoxes& boxes,
                              const fs::path& dir, const std::vector<std::size_t>& results) {
    ExploreChartSet set;
    const ExploreFigures figures = FiguresOf(run, boxes);
    for (std::size_t index : results)
        AddResultChart(set, figures, dir, index);
    if (!run.ranking.empty())
        AddFirstPlacesChart(set, figures, dir);
    for (std::size_t j = 0; j < boxes.strategies.size(); ++j) {
        // A chosen box without hits holds no first place of the strategy, so there is nothing to
        // show and both of its charts are left out.
        if (boxes.strategies[j].Chosen().hits == 0)
            continue;
        AddTradeOffChart(set, figures, dir, j, boxes.strategies[j].chosen);
        AddBoxChart(set, run, boxes, dir, j, boxes.strategies[j].chosen);
    }
    return set;
}

}  // namespace workbench
