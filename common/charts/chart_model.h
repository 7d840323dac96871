// What a chart shows, free of any charting library: points (groups along the axis),
// data sets per point, the values point-major (point p, set j at p * sets + j), point
// labels, a legend of set names, a title and the option word that picks the style
// (kStackedBars: the sets of a point stacked in one bar; kGroupedBars: side by side).
// A chart of one set with a legend of two names gives each point its own colour and
// legend entry: the names then describe the points. `colours` (0xRRGGBB per set) fixes
// the sets' colours where a colour means something (better, worse); without them the
// sets take the chart's own.
//
// What is written on a chart is decided here too: the value a bar shows (`ValueText`), its
// tip, and the height it is drawn at. A chart of `ownScales` draws each point to a scale
// of its own (its largest magnitude fills the height) with the value axis hidden, so a
// small quantity beside a large one keeps a bar that shows its change; the values on the
// bars and `scaleNote` under the points say so.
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
    bool valueLabels = false;            // each bar's value written on it
    bool ownScales = false;              // each point drawn to its own scale (see above)
    std::string scaleNote;               // under the point labels, e.g. what ownScales means

    [[nodiscard]] double Value(int point, int set) const;
    // One set with a legend of one name per point: each point is a set of its own.
    [[nodiscard]] bool LegendNamesPoints() const;
    [[nodiscard]] bool Stacked() const { return options == kStackedBars; }
};

// A chart from its parts; the data must hold points * sets values.
[[nodiscard]] ChartModel MakeChart(int points, int sets, std::vector<double> data,
                                   std::vector<std::string> labels, std::vector<std::string> legend,
                                   std::string title, int options);

// The height bar (point, set) is drawn at: its value (not finite: 0), or with ownScales
// its share of the largest magnitude among its point's sets (0 when that is 0).
[[nodiscard]] double DrawnValue(const ChartModel& model, int point, int set);

// The value axis's range over the drawn values: from the lowest to the highest bar end
// (stacked: the sums of a point's negative and of its positive parts), always with 0;
// room of a seventh more for the values written above the bars; [0, 1] for no extent.
struct ValueRange {
    double low = 0;
    double high = 1;
    bool operator==(const ValueRange&) const = default;
};
[[nodiscard]] ValueRange ValueAxisRange(const ChartModel& model);

// A bar's value as a label: three significant digits, no fewer than the units and at
// most four decimals, trailing zeros dropped ("1774", "31.9", "0.55", "0.0012"); empty
// for a value that is no number.
[[nodiscard]] std::string ValueText(double value);

// The tip of bar (point, set): what it is and its value ("Current case, Fishing: 31.9";
// a chart whose legend names its points: "Costs - Base case: 0").
[[nodiscard]] std::string BarTip(const ChartModel& model, int point, int set);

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
