// The charts of an exploration, drawn offscreen with Qt Charts into PNG files: a box
// plot per result (one box per strategy), a bar chart of the first places, and point
// charts (a discovery's trade-off, a box over the samples).
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBoxPlotSeries>
#include <QBoxSet>
#include <QChart>
#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <type_traits>

#include "common/cli/module_entry.h"
#include "planning/headless/explore_charts.h"

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 720;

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
QChart* BuildPointChart(const workbench::ExploreChart& c) {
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
    QScatterSeries* marked = joined ? Scatter(c.markedName, QColor(200, 30, 30), 14.0)
                                    : Scatter(c.markedName, QColor(40, 90, 160), 5.0);
    for (int i = 0; i < c.count; ++i) {
        const QPointF p(c.values[2 * i], c.values[2 * i + 1]);
        // A trajectory goes through every point; the marked ones are drawn over it.
        if (joined || c.marked[i] == 0)
            plain->append(p);
        if (c.marked[i] != 0)
            marked->append(p);
    }
    chart->addSeries(plain);
    chart->addSeries(marked);
    if (c.rectangleName != nullptr) {
        auto* box = new QLineSeries;
        box->setName(QString::fromUtf8(c.rectangleName));
        const double* r = c.rectangle;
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
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    return chart;
}

QChart* BuildChart(const workbench::ExploreChart& c) {
    if (c.kind == workbench::kPointChart)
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
    if (c.kind == workbench::kBoxPlotChart) {
        auto* series = new QBoxPlotSeries;
        for (int i = 0; i < c.count; ++i) {
            const double* v = c.values + 5 * i;
            series->append(new QBoxSet(v[0], v[1], v[2], v[3], v[4], names[i]));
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
    if (c.kind == workbench::kBoxPlotChart) {
        const double margin =
            high > low ? 0.05 * (high - low) : std::max(1.0, std::abs(high) * 0.05);
        values->setRange(low - margin, high + margin);
        values->applyNiceNumbers();
    } else {
        values->setRange(0.0, 1.0);  // shares
        values->setTickCount(11);
    }
    chart->addAxis(values, Qt::AlignLeft);
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(categories);
        s->attachAxis(values);
    }
    return chart;
}

// Renders the chart into the PNG file, through a temporary file renamed over it only
// when complete.
bool Render(const workbench::ExploreChart& c, std::string& why) {
    QGraphicsScene scene;
    QChart* chart = BuildChart(c);
    scene.addItem(chart);
    chart->setGeometry(0, 0, kWidth, kHeight);
    QCoreApplication::sendPostedEvents();
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(0, 0, kWidth, kHeight), chart->geometry());
    }
    const QString target = QString::fromUtf8(c.file);
    const QString temporary = target + ".tmp";
    if (!image.save(temporary, "PNG")) {
        QFile::remove(temporary);
        why = "the picture " + std::string(c.file) + " could not be written";
        return false;
    }
    if (std::rename(temporary.toLocal8Bit().constData(), target.toLocal8Bit().constData()) != 0) {
        QFile::remove(temporary);
        why = "the picture " + std::string(c.file) + " could not be put in place";
        return false;
    }
    return true;
}

int DrawChartsEntry(const workbench::ExploreChart* charts, int count, char* error,
                    std::size_t errorSize) {
    // Offscreen whatever the display: the pictures are files, and a headless run may have
    // no display at all.
    static int argc = 3;
    static char program[] = "kavratrv";
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {program, option, platform, nullptr};
    // Qt's own notes (a missing runtime folder and the like) are not the run's messages.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    struct Restore {
        QtMessageHandler handler;
        ~Restore() { qInstallMessageHandler(handler); }
    } restore{previous};
    std::unique_ptr<QApplication> app;
    if (QCoreApplication::instance() == nullptr)
        app = std::make_unique<QApplication>(argc, argv);
    for (int i = 0; i < count; ++i) {
        std::string why;
        if (!Render(charts[i], why)) {
            if (errorSize > 0)
                error[why.copy(error, errorSize - 1)] = '\0';
            return 1;
        }
    }
    return 0;
}

// The entry has the type the program calls it by.
static_assert(std::is_same_v<decltype(DrawChartsEntry), workbench::DrawChartsFunction>);

}  // namespace

KAVRA_MODULE_ENTRY(KavratrvDrawCharts, DrawChartsEntry);
