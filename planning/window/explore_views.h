// The views of an exploration in the "Explore futures" window, drawn from its figures:
// the share of first places, a result's spread per strategy, a strategy's trade-off of
// coverage against density, the samples on two variables with a box drawn, the box as
// a table, and the text of a run's progress.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "planning/headless/explore_figures.h"
#include "planning/headless/explore_job.h"

class QWidget;

namespace charts {
class ChartWindow;
}
namespace ui {
class DataTable;
}

namespace workbench {

enum ExploreView : int { kFirstPlaces, kResults, kTradeOff, kSamplesAndBox };

// What the view shows: which view, of which strategy, box (trajectory step) and result,
// the samples on which two variables (across, up).
struct ExploreViewChoice {
    ExploreView view = kFirstPlaces;
    std::size_t strategy = 0;
    std::size_t step = 0;
    std::size_t result = 0;
    std::pair<std::size_t, std::size_t> axes{0, 1};
};

// The chart window of the view chosen (with its menu: copy, save picture, print), or its
// title alone when there is nothing to draw; `outcome` (the run's samples) may be none.
// On the trade-off, `onPoint` gets the point clicked.
[[nodiscard]] charts::ChartWindow* DrawExploreView(
    const ExploreFigures* figures, const ExploreJobOutcome* outcome,
    const ExploreViewChoice& choice, const std::function<void(double, double)>& onPoint,
    QWidget* parent);

// The strategy shown first: the first that ranks first somewhere, else the first.
[[nodiscard]] std::size_t FirstShownStrategy(const ExploreFigures& figures);
// The boxes of a discovery, one entry each: number, the chosen one marked, coverage/density.
[[nodiscard]] QStringList ExploreStepItems(const engine::Discovery& d);
// The box of the trajectory nearest to (coverage, density).
[[nodiscard]] std::size_t NearestExploreStep(const engine::Discovery& d, double coverage,
                                             double density);
// Box `step` of `d` per variable: its bounds where it restricts that variable, and the
// whole range's.
void FillExploreBoxTable(ui::DataTable& grid, const engine::Discovery& d, std::size_t step);

// A run under way: the futures done of all, then the time left or, once all are done,
// that the boxes are being found.
[[nodiscard]] QString ExploreProgressText(std::uint64_t done, std::uint64_t total,
                                          std::optional<double> secondsLeft);

}  // namespace workbench
