/*
 * Places a chart window over a dialog's frame at the rectangle FramedChartRect returns, and
 * creates nothing when it returns none; the dialog, as Qt parent, deletes the chart.
 */
#include "common/charts/ui/framed_chart.h"

#include <QRect>

namespace charts {

ChartWindow* CreateFramedChart(QWidget& dialog, const QRect& frame, ChartModel model) {
    const std::optional<ChartRect> r =
        FramedChartRect(frame.x(), frame.y(), frame.width(), frame.height());
    if (!r)
        return nullptr;
    auto* chart = new ChartWindow(std::move(model), &dialog);
    chart->setGeometry(static_cast<int>(r->x), static_cast<int>(r->y), static_cast<int>(r->width),
                       static_cast<int>(r->height));
    chart->show();
    return chart;
}

}  // namespace charts
