// The texts a chart writes itself rather than leave to Qt Charts, which cuts long ones
// to a few letters: the point labels word-wrapped into their share of the axis, the
// values on the bars (above a grouped bar, inside a stacked segment tall enough for
// them), the model's scale note under the labels, and the title broken onto as many
// lines as it needs. Laid out again whenever the plot area moves; the room the labels
// take is kept free below the plot through the chart's margins.
#pragma once

#include <vector>

#include <QFont>
#include <QObject>
#include <QString>

#include "common/charts/chart_model.h"

class QAbstractBarSeries;
class QChart;
class QGraphicsSimpleTextItem;
class QGraphicsTextItem;

namespace charts {

class ChartTexts : public QObject {
    Q_OBJECT

  public:
    // Owned by `chart`; `pointLabels` false leaves the point labels to the axis.
    ChartTexts(QChart& chart, QAbstractBarSeries& series, ChartModel model, const QFont& font,
               bool pointLabels);

    // The value labels as written, point-major; empty texts where a bar shows none.
    [[nodiscard]] QStringList ValueLabels() const;
    [[nodiscard]] QStringList PointLabels() const;

  private:
    void Layout();
    void PlaceValue(int point, int set, double x, double from, double to, double barWidth);

    QChart& chart_;
    QAbstractBarSeries& series_;
    ChartModel model_;
    QFont font_;
    QString title_;
    std::vector<QGraphicsTextItem*> points_;
    std::vector<QGraphicsSimpleTextItem*> values_;  // point-major, one per bar
    QGraphicsSimpleTextItem* note_ = nullptr;
    int niceTicks_ = 0;  // the value axis's ticks as made; 0 until read
    bool layingOut_ = false;
};

}  // namespace charts
