// The pictures of an exploration are drawn by a module beside the program (it links
// Qt Charts), loaded only when charts are asked for, so the exploration itself runs
// without the Qt libraries. The request crosses the module boundary as plain C data.
#pragma once

#include <cstddef>

namespace workbench {

inline constexpr int kBarChart = 0;
inline constexpr int kBoxPlotChart = 1;
inline constexpr int kPointChart = 2;

struct ExploreChart {
    const char* file = nullptr;  // the PNG's name in the output folder
    const char* title = nullptr;
    const char* axisTitle = nullptr;  // the value axis; of a point chart the vertical one
    int kind = kBoxPlotChart;
    // Box plots and bars: `count` items (strategies), `names` and `values`, for a box plot
    // 5 per item (minimum, 5th, 50th, 95th percentile, maximum), for bars 1.
    // Points: `count` points at (values[2i], values[2i + 1]); `marked[i]` puts point i in
    // the second series.
    int count = 0;
    const char* const* names = nullptr;
    const double* values = nullptr;
    const char* xAxisTitle = nullptr;
    const unsigned char* marked = nullptr;
    const char* plainName = nullptr;  // the legend's names of the two series
    const char* markedName = nullptr;
    int joined = 0;  // 1: the plain points are joined in their order (a trajectory)
    double xRange[2] = {0.0, 1.0};
    double yRange[2] = {0.0, 1.0};
    int ticks = 0;  // on both axes over the ranges as given; 0: rounded ranges and ticks
    // A rectangle drawn over the points (rectangle[0..3]: left, right, bottom, top).
    const char* rectangleName = nullptr;  // none when null
    double rectangle[4] = {};
};

// Takes the PNG of chart `index` (the bytes are the drawer's, valid during the call);
// non-zero refuses it, which ends the drawing.
using ChartPngSink = int(void* context, int index, const unsigned char* bytes, std::size_t size);

// The module's entry: draws every chart into `sink`; 0 when all were taken, otherwise
// non-zero with a one-line reason in `error` (of `errorSize` bytes, terminated).
using DrawChartsFunction = int(const ExploreChart* charts, int count, ChartPngSink* sink,
                               void* context, char* error, std::size_t errorSize);

inline constexpr const char* kChartsModuleFile = "kavratrv_charts.so";
inline constexpr const char* kDrawChartsSymbol = "KavratrvDrawCharts";

}  // namespace workbench
