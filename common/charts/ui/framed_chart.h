// A chart placed on a dialog's frame control: the frame is hidden and the chart covers
// it one unit inside each edge. A frame too small for that gets no chart.
#pragma once

#include "common/charts/ui/chart_window.h"

class QRect;

namespace charts {

// The chart window over `frame` (a rectangle on `dialog`), or null when the frame is
// under 2 pixels wide or high.
ChartWindow* CreateFramedChart(QWidget& dialog, const QRect& frame, ChartModel model);

}  // namespace charts
