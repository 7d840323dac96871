// The charts of an exploration drawn with Qt Charts from their plain descriptions
// (explore_charts.h): a box plot per result (one box per strategy), a bar chart of the
// first places, and point charts (a discovery's trade-off, a box over the samples). The
// charts module of --explore and the window's exploration draw them alike, so a saved
// folder holds the same pictures whichever made it.
#pragma once

#include <cstddef>

#include <QImage>
#include <QSize>

#include "planning/headless/explore_charts.h"

class QChart;

namespace workbench {

// A new chart; the caller owns it.
[[nodiscard]] QChart* BuildExploreChart(const ExploreChart& chart);
[[nodiscard]] QImage RenderExploreChart(const ExploreChart& chart, const QSize& size);

// Draws each chart at the size of the saved pictures into a PNG handed to `sink`
// (DrawChartsFunction); needs a QApplication.
int DrawExploreChartPngs(const ExploreChart* charts, int count, ChartPngSink* sink, void* context,
                         char* error, std::size_t errorSize);

}  // namespace workbench
