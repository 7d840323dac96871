/*
 * Builds Qt charts from plain descriptions and renders them to images or PNG data. BuildChart
 * sends point charts to their own builder and treats every kind other than a box plot as a bar
 * chart of shares. Series and axes are first added to the chart and then attached to each other,
 * the order Qt needs. RenderExploreChart lays the chart out in a temporary scene and paints it,
 * and DrawExploreChartPngs does this for each description in turn, stopping at the first failure.
 */
#include "planning/headless/ui/explore_chart_builder.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBoxPlotSeries>
#include <QBoxSet>
#include <QBuffer>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <string>

namespace workbench {
namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 720;

// More than one tick keeps the given range exactly. Otherwise Qt chooses the ticks and may change
// the range to reach round numbers. The axis has no owner until it is added to a chart.
QValueAxis* ValueAxis(const char* title, const double* range, int ticks) {
    auto* axis = new QValueAxis;
    axis->setTitleText(QString::fromUtf8(title));
    axis->setRange(range[0], range[1]);
    if (ticks > 1)
        axis->setTickCount(ticks);
    else
        axis->applyNiceNumbers();
    return axis;
}

QScatterSeries* Scatter(const char* name, QColor colour, double size) {
    auto* s = new QScatterSeries;
    s->setName(QString::fromUtf8(name));
    s->setColor(colour);
    s->setBorderColor(colour);
    s->setMarkerSize(size);
    return s;
}

// Two series of points, plain (joined when asked) and marked, and the rectangle.
QChart* BuildPointChart(const ExploreChart& c) {
    auto* chart = new QChart;
    chart->setTitle(QString::fromUtf8(c.title));
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    const bool joined = c.joined != 0;
    QXYSeries* plain = nullptr;
    if (joined) {
        auto* line = new QLineSeries;
        line->setName(QString::fromUtf8(c.plainName));
        line->setPointsVisible(true);
        line->setColor(QColor(40, 90, 160));
        plain = line;
    } else {
        plain = Scatter(c.plainName, QColor(170, 170, 170), 5.0);
    }
    // On a joined line the marked points are large and red to stand out. Without a line they have
    // the same size as the plain ones and differ in colour.
    QScatterSeries* marked = joined ? Scatter(c.markedName, QColor(200, 30, 30), 14.0)
                                    : Scatter(c.markedName, QColor(40, 90, 160), 5.0);
    for (int i = 0; i < c.count; ++i) {
        // Coordinates are stored in x, y pairs: point 3 is values[6] and values[7].
        const QPointF p(c.values[2 * i], c.values[2 * i + 1]);
        // A trajectory goes through every point; the marked ones are drawn over it.
        if (joined || c.marked[i] == 0)
            plain->append(p);
        if (c.marked[i] != 0)
            marked->append(p);
    }
    // The order of adding is the drawing order: plain points first, marked ones over them and the
    // rectangle last.
    chart->addSeries(plain);
    chart->addSeries(marked);
    if (c.rectangleName != nullptr) {
        auto* box = new QLineSeries;
        box->setName(QString::fromUtf8(c.rectangleName));
        const double* r = c.rectangle;
        // The rectangle is stored as two x values, then two y values. With 1, 4, 2, 6 the line
        // runs (1,2), (4,2), (4,6), (1,6) and back to (1,2); the repeated corner closes it.
        box->append({QPointF(r[0], r[2]), QPointF(r[1], r[2]), QPointF(r[1], r[3]),
                     QPointF(r[0], r[3]), QPointF(r[0], r[2])});
        QPen pen(QColor(200, 30, 30));
        pen.setWidthF(2.5);
        box->setPen(pen);
        chart->addSeries(box);
    }
    QValueAxis* x = ValueAxis(c.xAxisTitle, c.xRange, c.ticks);
    QValueAxis* y = ValueAxis(c.axisTitle, c.yRange, c.ticks);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // Without attached axes the series would not be placed by the ranges set above. Qt attaches
    // only series and axes that are already in the chart.
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    return chart;
}

QChart* BuildChart(const ExploreChart& c) {
    if (c.kind == kPointChart)
        return BuildPointChart(c);
    auto* chart = new QChart;
    chart->setTitle(QString::fromUtf8(c.title));
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    QStringList names;
    for (int i = 0; i < c.count; ++i)
        names << QString::fromUtf8(c.names[i]);
    double low = 0.0;
    double high = 0.0;
    if (c.kind == kBoxPlotChart) {
        auto* series = new QBoxPlotSeries;
        for (int i = 0; i < c.count; ++i) {
            // Each box takes five consecutive values in QBoxSet's order: lower extreme, lower
            // quartile, median, upper quartile, upper extreme. Box 2 reads values 10 to 14.
            const double* v = c.values + 5 * i;
            series->append(new QBoxSet(v[0], v[1], v[2], v[3], v[4], names[i]));
            // The first box replaces the starting zeros. Otherwise boxes between 50 and 80 would
            // stretch the axis down to 0.
            low = i == 0 ? v[0] : std::min(low, v[0]);
            high = i == 0 ? v[4] : std::max(high, v[4]);
        }
        chart->addSeries(series);
    } else {
        auto* set = new QBarSet(QString::fromUtf8(c.axisTitle));
        for (int i = 0; i < c.count; ++i) {
            set->append(c.values[i]);
            high = std::max(high, c.values[i]);
        }
        auto* series = new QBarSeries;
        series->append(set);
        series->setLabelsVisible(true);
        series->setLabelsFormat("@value");
        chart->addSeries(series);
    }
    auto* categories = new QBarCategoryAxis;
    categories->append(names);
    categories->setTitleText("Strategy");
    chart->addAxis(categories, Qt::AlignBottom);
    auto* values = new QValueAxis;
    values->setTitleText(QString::fromUtf8(c.axisTitle));
    if (c.kind == kBoxPlotChart) {
        // The margin is 5% of the span: 50 to 80 gives 1.5, so 48.5 to 81.5 before rounding. When
        // all values are equal the span is 0 and the margin comes from the value, at least 1: 200
        // gives 10, and 3 gives 1. The range therefore keeps some width.
        const double margin =
            high > low ? 0.05 * (high - low) : std::max(1.0, std::abs(high) * 0.05);
        values->setRange(low - margin, high + margin);
        values->applyNiceNumbers();
    } else {
        values->setRange(0.0, 1.0);  // shares
        // Eleven ticks over 0 to 1 put one at each tenth.
        values->setTickCount(11);
    }
    chart->addAxis(values, Qt::AlignLeft);
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(categories);
        s->attachAxis(values);
    }
    return chart;
}

}  // namespace

QChart* BuildExploreChart(const ExploreChart& c) {
    return BuildChart(c);
}

QImage RenderExploreChart(const ExploreChart& c, const QSize& size) {
    QGraphicsScene scene;
    QChart* chart = BuildChart(c);
    // The scene takes ownership of the chart and deletes it on return; the image does not depend
    // on either.
    scene.addItem(chart);
    chart->setGeometry(0, 0, size.width(), size.height());
    // Qt delivers layout requests as posted events. They are sent here because no event loop runs
    // between setting the size and painting.
    QCoreApplication::sendPostedEvents();
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so it is filled before anything is drawn.
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is returned.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), chart->geometry());
    }
    return image;
}

int DrawExploreChartPngs(const ExploreChart* charts, int count, ChartPngSink* sink, void* context,
                         char* error, std::size_t errorSize) {
    const auto fail = [&](const std::string& why) {
        // The text is cut to fit with its terminator: a buffer of 8 takes 7 characters. With size
        // 0 the buffer is not touched.
        if (errorSize > 0)
            error[why.copy(error, errorSize - 1)] = '\0';
        return 1;
    };
    for (int i = 0; i < count; ++i) {
        // A fresh array for each picture, so the pointer given to the sink is valid only during
        // that call. It is declared before the buffer that writes into it.
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) ||
            !RenderExploreChart(charts[i], QSize(kWidth, kHeight)).save(&buffer, "PNG")) {
            return fail("the picture " + std::string(charts[i].file) + " could not be drawn");
        }
        // A non-zero answer from the sink ends the run; pictures it took earlier are not
        // withdrawn.
        if (sink(context, i, reinterpret_cast<const unsigned char*>(png.constData()),
                 static_cast<std::size_t>(png.size())) != 0) {
            return fail("the picture " + std::string(charts[i].file) + " was not taken");
        }
    }
    return 0;
}

}  // namespace workbench
