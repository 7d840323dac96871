#include "common/charts/ui/chart_texts.h"

#include <algorithm>
#include <cmath>

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QTextDocument>
#include <QTextOption>
#include <QValueAxis>

namespace charts {
namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// `text` broken before the words that would pass `width`; a single long word stays whole.
QString WrappedTitle(const QString& text, const QFontMetricsF& fm, qreal width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + ' ' + word;
        if (!line.isEmpty() && fm.horizontalAdvance(longer) > width) {
            lines << line.toHtmlEscaped();
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line.toHtmlEscaped();
    return lines.join("<br>");
}

constexpr qreal kGap = 2;
// Qt Charts draws its series well above the chart's other children.
constexpr qreal kAboveTheBars = 1000;

}  // namespace

ChartTexts::ChartTexts(QChart& chart, QAbstractBarSeries& series, ChartModel model,
                       const QFont& font, bool pointLabels)
    : QObject(&chart),
      chart_(chart),
      series_(series),
      model_(std::move(model)),
      font_(font),
      title_(Q(model_.title).trimmed()) {
    if (pointLabels) {
        for (int p = 0; p < model_.points; ++p) {
            auto* item = new QGraphicsTextItem(&chart_);
            item->setFont(font_);
            item->document()->setDocumentMargin(0);
            QTextOption centred(Qt::AlignHCenter);
            centred.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            item->document()->setDefaultTextOption(centred);
            item->setPlainText(
                p < static_cast<int>(model_.labels.size()) ? Q(model_.labels[std::size_t(p)]) : "");
            points_.push_back(item);
        }
        if (!model_.scaleNote.empty()) {
            note_ = new QGraphicsSimpleTextItem(Q(model_.scaleNote), &chart_);
            QFont italic = font_;
            italic.setItalic(true);
            note_->setFont(italic);
        }
    }
    if (model_.valueLabels) {
        const int sets = model_.LegendNamesPoints() ? 1 : model_.sets;
        for (int p = 0; p < model_.points; ++p) {
            for (int j = 0; j < sets; ++j) {
                auto* item = new QGraphicsSimpleTextItem(Q(ValueText(model_.Value(p, j))), &chart_);
                item->setFont(font_);
                item->setZValue(kAboveTheBars);
                values_.push_back(item);
            }
        }
    }
    // A chart made before its window has a size lays out again when it gets one.
    connect(&chart_, &QChart::plotAreaChanged, this, [this] { Layout(); });
    connect(&chart_, &QGraphicsWidget::geometryChanged, this, [this] { Layout(); });
    Layout();
}

QStringList ChartTexts::ValueLabels() const {
    QStringList out;
    for (const QGraphicsSimpleTextItem* v : values_)
        out << (v->isVisible() ? v->text() : QString());
    return out;
}

QStringList ChartTexts::PointLabels() const {
    QStringList out;
    for (const QGraphicsTextItem* p : points_)
        out << p->toPlainText();
    return out;
}

void ChartTexts::Layout() {
    if (layingOut_)
        return;
    layingOut_ = true;
    // The title on as many lines as the chart's width asks; setting it lays the chart out
    // again, which comes back here with the same lines.
    // Not yet sized: one line, or the title would take every line there is.
    const qreal width = chart_.size().width() - 8;
    const QString title = width > 0 ? WrappedTitle(title_, QFontMetricsF(chart_.titleFont()), width)
                                    : title_.toHtmlEscaped();
    if (title != chart_.title())
        chart_.setTitle(title);

    const QRectF plot = chart_.plotArea();
    // No more value ticks than the plot's height holds labels for (Qt Charts cuts
    // crowded ones to "..."), two at least; never more than the axis's nice ones.
    const qreal lineHeight = QFontMetricsF(font_).height();
    const int fit = std::max(2, static_cast<int>(plot.height() / (1.2 * lineHeight)) + 1);
    for (QAbstractAxis* axis : chart_.axes(Qt::Vertical)) {
        auto* values = qobject_cast<QValueAxis*>(axis);
        if (!values)
            continue;
        if (niceTicks_ == 0)
            niceTicks_ = values->tickCount();
        // Fewer ticks keep the nice step's multiples: intervals that divide the nice ones.
        int ticks = std::min(niceTicks_, fit);
        while (ticks > 2 && (niceTicks_ - 1) % (ticks - 1) != 0)
            --ticks;
        if (values->tickCount() != ticks)
            values->setTickCount(ticks);
    }
    const int points = std::max(1, model_.points);
    const qreal share = plot.width() / points;
    qreal labelsHeight = 0;
    for (std::size_t p = 0; p < points_.size(); ++p) {
        QGraphicsTextItem* item = points_[p];
        item->setTextWidth(std::max<qreal>(1, share - kGap));
        item->setPos(plot.left() + static_cast<qreal>(p) * share + kGap / 2, plot.bottom() + kGap);
        labelsHeight = std::max(labelsHeight, item->boundingRect().height());
    }
    qreal noteHeight = 0;
    if (note_) {
        const QRectF r = note_->boundingRect();
        note_->setPos(plot.center().x() - r.width() / 2, plot.bottom() + 2 * kGap + labelsHeight);
        noteHeight = r.height() + kGap;
    }
    if (!points_.empty()) {
        QMargins margins = chart_.margins();
        const int bottom = static_cast<int>(std::ceil(labelsHeight + noteHeight + 2 * kGap));
        if (margins.bottom() != bottom) {
            margins.setBottom(bottom);
            chart_.setMargins(margins);
        }
    }

    const qreal barWidth = series_.barWidth();
    if (model_.LegendNamesPoints()) {
        for (int p = 0; p < model_.points; ++p)
            PlaceValue(p, 0, p, 0, DrawnValue(model_, p, 0), barWidth);
    } else if (model_.Stacked()) {
        for (int p = 0; p < model_.points; ++p) {
            double positive = 0;
            double negative = 0;
            for (int j = 0; j < model_.sets; ++j) {
                const double v = DrawnValue(model_, p, j);
                double& start = v >= 0 ? positive : negative;
                PlaceValue(p, j, p, start, start + v, barWidth);
                start += v;
            }
        }
    } else {
        const qreal each = barWidth / std::max(1, model_.sets);
        for (int p = 0; p < model_.points; ++p) {
            for (int j = 0; j < model_.sets; ++j) {
                PlaceValue(p, j, p - barWidth / 2 + (j + 0.5) * each, 0, DrawnValue(model_, p, j),
                           each);
            }
        }
    }
    layingOut_ = false;
}

void ChartTexts::PlaceValue(int point, int set, double x, double from, double to, double barWidth) {
    const std::size_t sets = static_cast<std::size_t>(model_.LegendNamesPoints() ? 1 : model_.sets);
    const std::size_t i = static_cast<std::size_t>(point) * sets + static_cast<std::size_t>(set);
    if (i >= values_.size())
        return;
    QGraphicsSimpleTextItem* item = values_[i];
    const QRectF text = item->boundingRect();
    const QPointF start = chart_.mapToPosition(QPointF(x, from), &series_);
    const QPointF end = chart_.mapToPosition(QPointF(x, to), &series_);
    const qreal left = chart_.mapToPosition(QPointF(x - barWidth / 2, 0), &series_).x();
    const qreal right = chart_.mapToPosition(QPointF(x + barWidth / 2, 0), &series_).x();
    const qreal centre = (left + right) / 2 - text.width() / 2;
    if (model_.Stacked() && !model_.LegendNamesPoints()) {
        // Inside its segment, where the segment holds it.
        const bool fits = std::abs(end.y() - start.y()) >= text.height() &&
                          std::abs(right - left) >= text.width();
        item->setVisible(fits && to != from);
        item->setPos(centre, (start.y() + end.y()) / 2 - text.height() / 2);
        // Light on a dark segment, dark on a light one.
        const QList<QBarSet*> bars = series_.barSets();
        if (set < bars.size())
            item->setBrush(bars[set]->color().lightness() < 140 ? Qt::white : Qt::black);
        return;
    }
    item->setVisible(true);
    // A value wider than its bar leans away from the middle of its group, into the gap
    // beside the group, so that neighbours side by side do not run into each other.
    qreal at = centre;
    if (text.width() + 4 > right - left && !model_.LegendNamesPoints() && model_.sets > 1) {
        if (2 * set + 1 < model_.sets)
            at = right - text.width() - kGap;
        else if (2 * set + 1 > model_.sets)
            at = left + kGap;
    }
    // Beyond the bar's end: above a rising bar, below a falling one.
    item->setPos(at, to >= from ? end.y() - text.height() - 1 : end.y() + 1);
}

}  // namespace charts
