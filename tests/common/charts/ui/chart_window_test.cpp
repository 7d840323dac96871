// The charts as drawn: legend swatches in their bars' colours, the values written on the
// bars, every text in the font given, whole. The fixture is a contribution to GRP where
// fishing (32 against 40) and sand extraction (23 against 29) stand beside a harbour of
// 1774; into KAVRA_SCREENSHOT_DIR, when it is set, it is drawn both ways
// (chart-grp-own-scales.png, chart-grp-stacked.png).
#include <memory>

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QStackedBarSeries>
#include <QTest>
#include <QToolTip>
#include <QValueAxis>

#include "common/charts/ui/chart_texts.h"
#include "common/charts/ui/chart_window.h"

using charts::ChartModel;

namespace {

// Activities along the axis, the two cases side by side.
ChartModel OwnScalesGrp() {
    ChartModel m = charts::MakeChart(
        4, 2, {32, 40, 23, 29, 1774, 1774, 265, 241}, {"Fishing", "SandExt", "Harbour", "Tourism"},
        {"Current case", "Base case"}, "Contribution of CZM activities to GRP(mln$/year)",
        charts::kGroupedBars);
    m.ownScales = true;
    m.valueLabels = true;
    m.scaleNote = "each activity to its own scale";
    return m;
}

// The same values as stacked bars, the cases along the axis.
ChartModel StackedGrp() {
    ChartModel m = charts::MakeChart(
        2, 4, {32, 23, 1774, 265, 40, 29, 1774, 241}, {"Current case", "Base case"},
        {"Fishing", "SandExt", "Harbour", "Tourism"},
        "Contribution of CZM activities to GRP(mln$/year)", charts::kStackedBars);
    m.valueLabels = true;
    return m;
}

QFont TextFont() {
    QFont font("Liberation Sans");
    font.setPixelSize(14);
    return font;
}

// A chart laid out at `size`, as a chart window or a picture has it.
struct LaidOut {
    LaidOut(const ChartModel& model, QSize size)
        : chart(charts::BuildChart(model, TextFont()).release()) {
        scene.addItem(chart);
        chart->setGeometry(QRectF(QPointF(0, 0), QSizeF(size)));
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::sendPostedEvents();
    }
    [[nodiscard]] charts::ChartTexts& Texts() const {
        return *chart->findChild<charts::ChartTexts*>();
    }
    QGraphicsScene scene;  // owns the chart
    QChart* chart;
};

void Screenshot(const ChartModel& model, const char* name) {
    if (qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR")) {
        const QImage image = charts::RenderChartImage(model, QSize(480, 320), TextFont());
        QVERIFY(image.save(qEnvironmentVariable("KAVRA_SCREENSHOT_DIR") + "/" + name));
    }
}

}  // namespace

class ChartWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Each legend entry's swatch is its bars' colour; a chart whose legend names its
    // points gives each point a set (and colour) of its own.
    void legendSwatchesAreTheBarsColours() {
        ChartModel government = charts::MakeChart(2, 1, {127, 35}, {"Current case", "Base case"},
                                                  {"Costs - Current case", "Costs - Base case"},
                                                  "Costs", charts::kGroupedBars);
        ChartModel coloured = government;
        coloured.colours = {0x00c000, 0xff0000};
        ChartModel grouped = OwnScalesGrp();
        grouped.colours = {0x123456, 0xabcdef};
        const struct {
            const char* name;
            ChartModel model;
            QList<QColor> colours;  // empty: the theme's, whatever they are
        } rows[] = {
            {"legend names the points", government, {}},
            {"points coloured by the model", coloured, {QColor(0x00c000), QColor(0xff0000)}},
            {"sets coloured by the model", grouped, {QColor(0x123456), QColor(0xabcdef)}},
        };
        for (const auto& row : rows) {
            const LaidOut c(row.model, QSize(400, 300));
            const auto* series = qobject_cast<QAbstractBarSeries*>(c.chart->series().front());
            QVERIFY2(series, row.name);
            const QList<QBarSet*> sets = series->barSets();
            const QList<QLegendMarker*> markers = c.chart->legend()->markers();
            QCOMPARE(markers.size(), 2);
            QCOMPARE(sets.size(), 2);
            for (int i = 0; i < 2; ++i) {
                QCOMPARE(markers[i]->label(), QString::fromStdString(row.model.legend[i]));
                QVERIFY2(markers[i]->brush().color() == sets[i]->color(), row.name);
                if (!row.colours.isEmpty())
                    QVERIFY2(sets[i]->color() == row.colours[i], row.name);
            }
            QVERIFY2(sets[0]->color() != sets[1]->color(), row.name);
            if (row.model.LegendNamesPoints()) {
                // Each point's bar in its own set, nothing of it at the other point.
                QCOMPARE(sets[0]->at(0), 127.0);
                QCOMPARE(sets[0]->at(1), 0.0);
                QCOMPARE(sets[1]->at(1), 35.0);
            }
        }
    }

    // Drawn to their own scales, fishing and sand extraction keep bars that show their
    // change, and every bar says its value; stacked, only the harbour's segments are
    // tall enough to hold theirs.
    void valuesAreWrittenOnTheBars() {
        const LaidOut own(OwnScalesGrp(), QSize(320, 220));
        QCOMPARE(own.Texts().ValueLabels(),
                 QStringList({"32", "40", "23", "29", "1774", "1774", "265", "241"}));
        const auto* series = qobject_cast<QAbstractBarSeries*>(own.chart->series().front());
        QCOMPARE(series->barSets()[0]->at(0), 0.8);  // 32 of fishing's 40
        QCOMPARE(series->barSets()[1]->at(2), 1.0);
        QVERIFY(!own.chart->axes(Qt::Vertical).front()->isVisible());
        Screenshot(OwnScalesGrp(), "chart-grp-own-scales.png");

        const LaidOut stacked(StackedGrp(), QSize(320, 220));
        QCOMPARE(stacked.Texts().ValueLabels(),
                 QStringList({"", "", "1774", "", "", "", "1774", ""}));
        QVERIFY(stacked.chart->axes(Qt::Vertical).front()->isVisible());
        Screenshot(StackedGrp(), "chart-grp-stacked.png");
    }

    // Pointing at a bar tips its set, its point and its value; a chart whose legend
    // names its points tips the point's name.
    void everyBarHasItsTip() {
        const LaidOut own(OwnScalesGrp(), QSize(320, 220));
        const auto* series = qobject_cast<QAbstractBarSeries*>(own.chart->series().front());
        emit series->barSets()[1]->hovered(true, 0);
        QCOMPARE(QToolTip::text(), QString("Base case, Fishing: 40"));
        const LaidOut government(charts::MakeChart(2, 1, {127, 0}, {"Current case", "Base case"},
                                                   {"Costs - Current case", "Costs - Base case"},
                                                   "Costs", charts::kGroupedBars),
                                 QSize(320, 220));
        const auto* sets = qobject_cast<QAbstractBarSeries*>(government.chart->series().front());
        emit sets->barSets()[1]->hovered(true, 1);
        QCOMPARE(QToolTip::text(), QString("Costs - Base case: 0"));
        QToolTip::hideText();
    }

    // The title, legend, axis and point labels in the font given (the title in bold); a
    // title wider than the chart goes onto lines that fit; point labels stay whole.
    void textsInTheFontGivenAndWhole() {
        ChartModel m = OwnScalesGrp();
        m.labels[3] = "Common heart-urchin";
        const LaidOut c(m, QSize(240, 260));
        QCOMPARE(c.chart->titleFont().pixelSize(), 14);
        QVERIFY(c.chart->titleFont().bold());
        QCOMPARE(c.chart->legend()->font().pixelSize(), 14);
        QCOMPARE(c.chart->axes(Qt::Horizontal).front()->labelsFont().pixelSize(), 14);
        const QStringList lines = c.chart->title().split("<br>");
        QVERIFY2(lines.size() > 1, qPrintable(c.chart->title()));
        QCOMPARE(lines.join(' '), QString::fromStdString(m.title));
        const QFontMetricsF title(c.chart->titleFont());
        for (const QString& line : lines)
            QVERIFY2(title.horizontalAdvance(line) <= 240, qPrintable(line));
        QCOMPARE(c.Texts().PointLabels(),
                 QStringList({"Fishing", "SandExt", "Harbour", "Common heart-urchin"}));
        // Written by the chart, not cut by the axis.
        QVERIFY(!c.chart->axes(Qt::Horizontal).front()->labelsVisible());
    }
};

QTEST_MAIN(ChartWindowTest)
#include "chart_window_test.moc"
