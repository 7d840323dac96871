// What a chart shows, free of any charting library: points (groups along the axis),
// data sets per point, the values point-major (point p, set j at p * sets + j), point
// labels, a legend of set names, a title and the option word that picks the style
// (kStackedBars: the sets of a point stacked in one bar; kGroupedBars: side by side).
// A chart of one set with a legend of two names gives each point its own colour and
// legend entry: the names then describe the points. `colours` (0xRRGGBB per set) fixes
// the sets' colours where a colour means something (better, worse); without them the
// sets take the chart's own.
//
// Also the geometry rules of the chart windows: a chart placed on a dialog's frame
// control, and a chart printed at the largest size of its shape that leaves a tenth of
// the page free, centred.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace charts {

inline constexpr int kStackedBars = 8204;
inline constexpr int kGroupedBars = 12;

struct ChartModel {
    int points = 0;
    int sets = 0;
    std::vector<double> data;  // points * sets values, point-major
    std::vector<std::string> labels;
    std::vector<std::string> legend;
    std::string title;
    int options = kGroupedBars;
    std::vector<std::uint32_t> colours;  // per set; empty: the chart's own
    bool verticalLabels = false;         // point labels read upwards (many or long names)

    [[nodiscard]] double Value(int point, int set) const;
    // One set with a legend of one name per point: each point is a set of its own.
    [[nodiscard]] bool LegendNamesPoints() const;
    [[nodiscard]] bool Stacked() const { return options == kStackedBars; }
};

// A chart from its parts; the data must hold points * sets values.
[[nodiscard]] ChartModel MakeChart(int points, int sets, std::vector<double> data,
                                   std::vector<std::string> labels, std::vector<std::string> legend,
                                   std::string title, int options);

struct ChartRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool operator==(const ChartRect&) const = default;
};

// The chart over a frame at (x, y, w, h): (x + 1, y + 1, w - 2, h - 2), the corner at
// least 0; nullopt when the frame is under 2 units wide or high.
[[nodiscard]] std::optional<ChartRect> FramedChartRect(int x, int y, int width, int height);

// Where a chart of `chartWidth` x `chartHeight` is printed on a printable area of
// `pageWidth` x `pageHeight`: 90 % of the page's height when the page is relatively
// wider than the chart, else 90 % of its width, the other side in the chart's
// proportion, centred. Nullopt when a size is not positive (nothing is printed).
[[nodiscard]] std::optional<ChartRect> FitChartOnPage(double chartWidth, double chartHeight,
                                                      double pageWidth, double pageHeight);

// Pads `text` with blanks to `width` characters.
[[nodiscard]] std::string PadTitle(std::string text, std::size_t width);

}  // namespace charts
