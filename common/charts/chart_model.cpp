/*
 * Holds a chart's numbers and texts and works out what a renderer needs from them: bar heights,
 * axis range, labels, tips and placement. MakeChart brings the data to the size its counts
 * require, and Value is the checked way to read it. DrawnValue turns a value into a bar height,
 * and ValueAxisRange builds on it so that axis and bars agree, while BarTip goes back to the
 * unscaled value.
 */
#include "common/charts/chart_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace charts {

double ChartModel::Value(int point, int set) const {
    if (point < 0 || point >= points || set < 0 || set >= sets)
        return 0;
    // The sets of one point lie together: with 3 sets, point 2 and set 1 are at index 7.
    const auto i = static_cast<std::size_t>(point) * static_cast<std::size_t>(sets) +
                   static_cast<std::size_t>(set);
    return i < data.size() ? data[i] : 0;
}

// With a single set, a legend of one text per point names the points instead of the set.
bool ChartModel::LegendNamesPoints() const {
    return sets == 1 && points > 1 && static_cast<int>(legend.size()) == points;
}

ChartModel MakeChart(int points, int sets, std::vector<double> data,
                     std::vector<std::string> labels, std::vector<std::string> legend,
                     std::string title, int options) {
    ChartModel m;
    m.points = std::max(0, points);
    m.sets = std::max(0, sets);
    m.data = std::move(data);
    // Missing values become 0 and surplus ones are cut; the counts were raised to at least 0
    // first, so the casts cannot wrap.
    m.data.resize(static_cast<std::size_t>(m.points) * static_cast<std::size_t>(m.sets), 0.0);
    m.labels = std::move(labels);
    m.legend = std::move(legend);
    m.title = std::move(title);
    m.options = options;
    return m;
}

namespace {

// A NaN or infinity would spoil the maxima and the scaling, so it is drawn as 0.
double Finite(double v) {
    return std::isfinite(v) ? v : 0.0;
}

std::string Text(const std::vector<std::string>& texts, int i) {
    return i >= 0 && i < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(i)]
                                                        : std::string();
}

}  // namespace

double DrawnValue(const ChartModel& m, int point, int set) {
    const double v = Finite(m.Value(point, set));
    if (!m.ownScales)
        return v;
    // Each point is scaled by its own largest magnitude: 5 and -10 become 0.5 and -1. A point with
    // only zeros stays 0, avoiding a division by zero.
    double largest = 0;
    for (int j = 0; j < m.sets; ++j)
        largest = std::max(largest, std::abs(Finite(m.Value(point, j))));
    return largest > 0 ? v / largest : 0.0;
}

ValueRange ValueAxisRange(const ChartModel& m) {
    // Both ends start at 0, so the axis always includes the zero line.
    double low = 0;
    double high = 0;
    for (int p = 0; p < m.points; ++p) {
        double positive = 0;
        double negative = 0;
        for (int j = 0; j < m.sets; ++j) {
            const double v = DrawnValue(m, p, j);
            // Stacked bars grow away from zero on both sides: 3, -2 and 4 reach 7 and -2, but side
            // by side only 4 and -2.
            if (m.Stacked()) {
                (v > 0 ? positive : negative) += v;
            } else {
                high = std::max(high, v);
                low = std::min(low, v);
            }
        }
        high = std::max(high, positive);
        low = std::min(low, negative);
    }
    // Happens only when both are 0; the axis still needs some height.
    if (high == low)
        return {low, low + 1};
    if (m.valueLabels && !m.Stacked()) {
        // Leaves room for the labels beyond the bars: -2 to 5 becomes -3 to 6.
        const double room = (high - low) / 7;
        if (high > 0)
            high += room;
        if (low < 0)
            low -= room;
    }
    return {low, high};
}

std::string ValueText(double value) {
    if (!std::isfinite(value))
        return {};
    int decimals = 0;
    // Aims at three significant digits with at most 4 decimals: 12.34 gives 12.3. Zero is left out
    // because its logarithm is not finite.
    if (value != 0) {
        const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(value))));
        decimals = std::clamp(2 - magnitude, 0, 4);
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    // Zeros are stripped only after a decimal point, or 100 would become 1.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    // Tiny negative values round to this, for example -0.00001.
    if (text == "-0")
        text = "0";
    return text;
}

std::string BarTip(const ChartModel& m, int point, int set) {
    const std::string value = ValueText(m.Value(point, set));
    if (m.LegendNamesPoints())
        return Text(m.legend, point) + ": " + value;
    return Text(m.legend, set) + ", " + Text(m.labels, point) + ": " + value;
}

std::optional<ChartRect> FramedChartRect(int x, int y, int width, int height) {
    // One unit goes to the frame on each side, so a size of 2 or less leaves no chart.
    if (width <= 2 || height <= 2)
        return std::nullopt;
    return ChartRect{static_cast<double>(std::max(0, x + 1)),
                     static_cast<double>(std::max(0, y + 1)), static_cast<double>(width - 2),
                     static_cast<double>(height - 2)};
}

std::optional<ChartRect> FitChartOnPage(double chartWidth, double chartHeight, double pageWidth,
                                        double pageHeight) {
    const double sizes[] = {chartWidth, chartHeight, pageWidth, pageHeight};
    for (double v : sizes) {
        // Written as a negated comparison so that NaN is refused too.
        if (!(v > 0) || !std::isfinite(v))
            return std::nullopt;
    }
    ChartRect r;
    // The tighter direction gets 90% of the page: a 400 x 300 chart on 1000 x 600 is limited by
    // height and becomes 720 x 540, placed at 140, 30.
    if (pageWidth / chartWidth > pageHeight / chartHeight) {
        r.height = 0.9 * pageHeight;
        r.width = chartWidth * r.height / chartHeight;
    } else {
        r.width = 0.9 * pageWidth;
        r.height = chartHeight * r.width / chartWidth;
    }
    r.x = (pageWidth - r.width) / 2;
    r.y = (pageHeight - r.height) / 2;
    return r;
}

std::string PadTitle(std::string text, std::size_t width) {
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

}  // namespace charts
