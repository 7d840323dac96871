// The charts of an exploration, drawn offscreen with Qt Charts into PNG files: a box
// plot per result (one box per strategy) and a bar chart of the first places.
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
#include <QPainter>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <type_traits>

#include "planning/headless/explore_charts.h"

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 720;

QChart* BuildChart(const workbench::ExploreChart& c) {
    auto* chart = new QChart;
    chart->setTitle(QString::fromUtf8(c.title));
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    QStringList names;
    for (int i = 0; i < c.count; ++i)
        names << QString::fromUtf8(c.names[i]);
    double low = 0.0;
    double high = 0.0;
    if (c.boxes != 0) {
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
    if (c.boxes != 0) {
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

}  // namespace

extern "C" __attribute__((visibility("default"))) int KavratrvDrawCharts(
    const workbench::ExploreChart* charts, int count, char* error, std::size_t errorSize) {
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
            std::snprintf(error, errorSize, "%s", why.c_str());
            return 1;
        }
    }
    return 0;
}

// The entry has the type the program calls it by.
static_assert(std::is_same_v<decltype(KavratrvDrawCharts), workbench::DrawChartsFunction>);
