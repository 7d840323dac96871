// The pictures of an exploration are drawn by a module beside the program (it links
// Qt Charts), loaded only when charts are asked for, so the exploration itself runs
// without the Qt libraries. The request crosses the module boundary as plain C data.
#pragma once

#include <cstddef>

namespace workbench {

struct ExploreChart {
    const char* file = nullptr;  // the PNG to write (written whole or not at all)
    const char* title = nullptr;
    const char* axisTitle = nullptr;
    int boxes = 1;  // 1: box plots, 5 values per item; 0: bars, 1 value per item
    int count = 0;  // items (strategies)
    const char* const* names = nullptr;
    const double* values = nullptr;  // box: minimum, 5th, 50th, 95th percentile, maximum
};

// The module's entry: draws every chart; 0 when all were written, otherwise non-zero with
// a one-line reason in `error` (of `errorSize` bytes, terminated).
using DrawChartsFunction = int(const ExploreChart* charts, int count, char* error,
                               std::size_t errorSize);

inline constexpr const char* kChartsModuleFile = "kavratrv_charts.so";
inline constexpr const char* kDrawChartsSymbol = "KavratrvDrawCharts";

}  // namespace workbench
