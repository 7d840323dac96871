/*
 * Holds the data access and the geometry behind the charts, with no drawing of its own. MakeChart
 * brings the parts into a consistent model, which drawing code then reads through Value and
 * LegendNamesPoints. The two rectangle functions depend on their arguments alone and return
 * nullopt when there is no room to draw.
 */
#include "common/charts/chart_model.h"

#include <algorithm>
#include <cmath>

namespace charts {

double ChartModel::Value(int point, int set) const {
    if (point < 0 || point >= points || set < 0 || set >= sets)
        return 0;
    // With 3 sets, set 1 of point 2 is at 2 * 3 + 1 = 7. The size is tested as well, because the
    // fields are public and data may be shorter than points * sets.
    const auto i = static_cast<std::size_t>(point) * static_cast<std::size_t>(sets) +
                   static_cast<std::size_t>(set);
    return i < data.size() ? data[i] : 0;
}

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
    // Missing values become 0 and surplus ones are cut; negative counts were raised to 0 above, so
    // the product cannot wrap.
    m.data.resize(static_cast<std::size_t>(m.points) * static_cast<std::size_t>(m.sets), 0.0);
    m.labels = std::move(labels);
    m.legend = std::move(legend);
    m.title = std::move(title);
    m.options = options;
    return m;
}

std::optional<ChartRect> FramedChartRect(int x, int y, int width, int height) {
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
        // Written as !(v > 0) so that NaN is refused too.
        if (!(v > 0) || !std::isfinite(v))
            return std::nullopt;
    }
    ChartRect r;
    // The side that fills its page side first sets the scale. A 400 x 200 chart on a 1000 x 1000
    // page compares 2.5 with 5, so the width becomes 900, the height 450 and the corner (50, 275).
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
