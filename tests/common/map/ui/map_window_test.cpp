/*
 * Draws the map window into an image and compares single pixels with the colours expected there.
 * The tests load the source tree's data folder or small map files written by SmallMaps and Square,
 * set values, points or zoom on the window, then call Render and look places up with Pixel. Pixel
 * takes zoom and scroll position from the window, so an image has to be probed before either
 * changes. DeepestPoint finds probe places well inside a ring. Other tests check the scroll bars
 * against the view and the messages given when maps cannot be read.
 */
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "common/map/map_colour.h"
#include "common/map/ui/map_window.h"

using maps::MapWindow;
using maps::ToQColor;

namespace {

// Tests on this folder rely on the real map files: region numbers, point counts and probed places
// below change meaning if those files do.
const std::filesystem::path kDataDir = std::filesystem::path(KAVRA_SOURCE_DIR) / "data";

// Renders the window at a device-pixel ratio, as a screenshot would on a fine screen.
QImage Render(MapWindow& w, qreal ratio = 1.0) {
    // The image has ratio times as many pixels each way, while painting stays in widget units: a
    // 300 x 250 window at ratio 3 gives 900 x 750 pixels.
    QImage image(w.size() * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    // A new QImage holds uninitialised pixels; the fill makes a place the window leaves unpainted
    // come out magenta.
    image.fill(Qt::magenta);
    w.render(&image);
    return image;
}

// The window must still have the zoom and scroll position it had when the image was rendered, and
// the place must lie inside the image, since pixelColor has no defined result outside it.
QColor Pixel(const QImage& image, MapWindow& w, double mapX, double mapY) {
    // Drawing unit -> widget pixel at the window's zoom and scroll position, inside the
    // one-pixel border.
    const double scale = maps::ViewportExtent(w.Zoom()) / 1000.0;
    const QPoint origin = w.viewport()->geometry().topLeft();
    // The half pixel aims at the middle of a widget pixel instead of its corner. Scroll positions
    // count in steps of kScrollUnit pixels, so they are multiplied before being taken off.
    const double x = origin.x() + mapX * scale + 0.5 - w.View().xPos * maps::kScrollUnit;
    const double y = origin.y() + mapY * scale + 0.5 - w.View().yPos * maps::kScrollUnit;
    // From widget units to image pixels: at ratio 3, x = 10.5 becomes 31.5 and is cut to 31, the
    // middle one of the three pixels 30 to 32.
    const qreal r = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>(x * r), static_cast<int>(y * r));
}

// The point of a ring farthest inside it (on a one-unit grid), where a probe of its fill
// colour cannot meet an outline.
QPointF DeepestPoint(const maps::MapPart& ring) {
    // Tries the grid points of the bounding box, takes for those inside the ring the distance to
    // the nearest edge, and keeps the point where it is largest. The ring has to repeat its first
    // point at the end, because the edge loop does not join the last point to the first.
    QPolygonF polygon;
    for (const maps::MapPoint& p : ring.points)
        polygon << QPointF(p.x, p.y);
    const QRectF box = polygon.boundingRect();
    // Stays (0, 0) if no grid point lies inside, as with a ring thinner than the grid.
    QPointF best;
    double bestDistance = -1.0;
    for (double y = box.top(); y <= box.bottom(); y += 1.0) {
        for (double x = box.left(); x <= box.right(); x += 1.0) {
            const QPointF q(x, y);
            if (!polygon.containsPoint(q, Qt::OddEvenFill))
                continue;
            double d = 1e9;
            for (int k = 0; k + 1 < polygon.size(); ++k) {
                const QPointF a = polygon[k], b = polygon[k + 1];
                const QPointF ab = b - a;
                const double len2 = QPointF::dotProduct(ab, ab);
                // The place on the edge nearest to q, 0 at a and 1 at b. Clamping keeps it on the
                // segment: for a (0, 0), b (10, 0) and q (12, 3) it is 1.2, cut to 1, so the
                // distance is taken to b and is about 3.6. An edge of no length gives 0 instead of
                // a division by zero.
                const double t =
                    len2 > 0 ? std::clamp(QPointF::dotProduct(q - a, ab) / len2, 0.0, 1.0) : 0.0;
                const QPointF c = a + t * ab - q;
                d = std::min(d, std::hypot(c.x(), c.y()));
            }
            // Among equal distances the first one found stays, going from the top down and left to
            // right.
            if (d > bestDistance) {
                bestDistance = d;
                best = q;
            }
        }
    }
    return best;
}

// Does nothing unless KAVRA_SCREENSHOT_DIR is set. A failed save marks the test as failed, but
// QVERIFY returns from this helper only and the caller goes on.
void SaveScreenshot(const QImage& image, const char* name) {
    const QByteArray dir = qgetenv("KAVRA_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        QVERIFY(image.save(QString::fromUtf8(dir) + "/" + name));
}

// A map directory of the planning layers written by the test.
struct SmallMaps {
    // The folder and its files are removed with this object.
    QTemporaryDir dir;

    void Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before SetUp reads it. An empty text still creates the file, and an empty map file loads
        // where an absent one is reported.
        std::ofstream(std::filesystem::path(dir.path().toStdString()) / name) << text;
    }
    std::filesystem::path Path() const { return dir.path().toStdString(); }
};

// Map text of one square ring (closed) or its open outline in planning map units:
// drawing units (x0, y0) ... (x1, y1).
std::string Square(int id, int x0, int y0, int x1, int y1, bool closed) {
    // One drawing unit is 0.06 map units, with x growing from 23.0 and y falling from 22.5. The
    // half unit puts the point mid-unit, so rounding in the text cannot tip it into the next one:
    // (10, 10) is written as 23.63 21.87.
    auto pt = [](int x, int y) {
        return std::to_string(23.0 + (x + 0.5) * 0.06) + " " +
               std::to_string(22.5 - (y + 0.5) * 0.06) + "\n";
    };
    // The last number is the count of points that follow: four corners, or five when the first is
    // repeated to close the ring.
    std::string s = std::to_string(id) + " 0 " + (closed ? "5" : "4") + "\n";
    s += pt(x0, y0) + pt(x1, y0) + pt(x1, y1) + pt(x0, y1);
    if (closed)
        s += pt(x0, y0);
    return s;
}

}  // namespace

// Qt Test runs the private slots in the order of their declaration; a test function declared
// elsewhere in the class is not run.
class MapWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void planningMapRendersZonesAndCoast();
    void ecologyMapRendersFiveAreas();
    void filledRingLineAndOutlineOnly();
    void repaintsAfterMovingPoints();
    void zoomAndScrollBars();
    void ecologyHasNoZoomOrScrollBars();
    void missingPlanningMapsAreReported();
    void missingEcologyMapIsReported();
};

void MapWindowTest::planningMapRendersZonesAndCoast() {
    MapWindow w(maps::PlanningMapVariant(), true, true);
    w.resize(300, 250);
    QString message;
    w.SetMessageHandler([&](const QString&, const QString& text) { message = text; });
    w.SetUp(kDataDir);
    QVERIFY2(w.MapsLoaded(), qPrintable(message));

    // River, Gulf S, Gulf M, Cape R., Bay, North 1, North 2 spread over the ramp.
    const std::array<double, 7> values{0.95, 0.1, 0.3, 0.5, 0.7, 0.45, 0.2};
    QVERIFY(w.SetSectorValues(values));
    // Moving the working coast line a little shows the as-read line beside it.
    const maps::MapRegion* coast = maps::FindRegion(*w.Layer(maps::kCoastAsReadLayer), 2);
    QVERIFY(coast != nullptr);
    QCOMPARE(coast->parts.size(), std::size_t{1});
    // The loop below indexes ten points, so a coast line of another length stops the test here.
    QCOMPARE(coast->parts[0].points.size(), std::size_t{10});
    for (std::size_t i = 0; i < 10; ++i) {
        // The point is read from the as-read layer and written to the working layer, so it moves
        // once from its original place.
        const maps::MapPoint p = coast->parts[0].points[i];
        QVERIFY(w.SetRegionPoint(maps::kCoastWorkingLayer, 2, 0, i, p.x - 3.0, p.y + 1.0));
    }

    const QImage image = Render(w, 3.0);
    SaveScreenshot(image, "map-planning.png");

    // Each zone shows its ramp colour inside (probed without the coast lines over it).
    MapWindow zones(maps::PlanningMapVariant(), true, false);
    zones.resize(300, 250);
    zones.SetUp(kDataDir);
    QVERIFY(zones.SetSectorValues(values));
    const QImage zoneImage = Render(zones, 3.0);
    const maps::MapLayer& sectors = *zones.Layer(maps::kSectorLayer);
    // In the order of values, not of the numbers: values[1] = 0.1 belongs to region 8.
    const std::array<std::int16_t, 7> ids{6, 8, 7, 4, 5, 3, 2};
    for (std::size_t k = 0; k < ids.size(); ++k) {
        const maps::MapRegion* zone = maps::FindRegion(sectors, ids[k]);
        QVERIFY(zone != nullptr);
        QVERIFY(!zone->parts.empty() && zone->parts[0].Closed());
        const QPointF inside = DeepestPoint(zone->parts[0]);
        // The colour is taken from the layer's own ramp through ColourIndex, so this checks which
        // step a zone gets, not what the ramp's colours are.
        const int index = *maps::ColourIndex(values[k], 5);
        QCOMPARE(Pixel(zoneImage, zones, inside.x(), inside.y()),
                 ToQColor(sectors.colours[static_cast<std::size_t>(index)]));
    }
    // Open sea far out is the sea colour, the grey zone grey.
    QCOMPARE(Pixel(image, w, 285, 20), QColor(127, 127, 255));
    QCOMPARE(Pixel(image, w, 8, 120), QColor(191, 191, 191));
}

void MapWindowTest::ecologyMapRendersFiveAreas() {
    MapWindow w(maps::EcologyMapVariant(), false, false);
    w.resize(180, 144);
    QString message;
    w.SetMessageHandler([&](const QString&, const QString& text) { message = text; });
    w.SetUp(kDataDir);
    QVERIFY2(w.MapsLoaded(), qPrintable(message));

    // Before any values every area is outline only: its inside stays white.
    const maps::MapLayer& layer = *w.Layer(1);
    const std::array<std::int16_t, 5> ids{10, 6, 5, 13, 9};
    const maps::MapRegion* a = maps::FindRegion(layer, 10);
    QVERIFY(a != nullptr && !a->parts.empty());
    const QPointF insideA = DeepestPoint(a->parts[0]);
    QCOMPARE(Pixel(Render(w), w, insideA.x(), insideA.y()), QColor(Qt::white));

    // One value for each fifth of 0 to 1, so the area at place k is expected in colour k.
    const std::array<double, 5> values{0.1, 0.3, 0.5, 0.7, 0.9};
    QVERIFY(w.SetAreaValues(values));
    const QImage image = Render(w, 4.0);
    SaveScreenshot(image, "map-ecology.png");
    for (std::size_t k = 0; k < ids.size(); ++k) {
        const maps::MapRegion* area = maps::FindRegion(layer, ids[k]);
        QVERIFY(area != nullptr);
        QVERIFY(!area->parts.empty() && area->parts[0].Closed());
        const QPointF inside = DeepestPoint(area->parts[0]);
        QCOMPARE(Pixel(image, w, inside.x(), inside.y()), ToQColor(layer.colours[k]));
    }
}

void MapWindowTest::filledRingLineAndOutlineOnly() {
    SmallMaps maps;
    QVERIFY(maps.dir.isValid());
    // Two rows of two squares, with their middles at (35, 35), (105, 35), (35, 105) and (105,
    // 105), the places probed below. Region 2 is the one left open.
    maps.Write("BORDER.EXP", Square(1, 10, 10, 60, 60, true) + Square(2, 80, 10, 130, 60, false) +
                                 Square(3, 10, 80, 60, 130, true) +
                                 Square(4, 80, 80, 130, 130, true));
    for (const char* name : {"RIVER.EXP", "SECTOR.EXP", "SECTOR2.EXP", "STAD.EXP", "MORPH.EXP"})
        maps.Write(name, "");
    MapWindow w(maps::PlanningMapVariant(), false, false);
    w.resize(300, 250);
    // QFAIL returns from the handler only: the test is marked as failed but runs on.
    w.SetMessageHandler([](const QString&, const QString&) { QFAIL("no message expected"); });
    w.SetUp(maps.Path());
    QVERIFY(w.MapsLoaded());
    QVERIFY(w.SetRegionValue(maps::kBorderLayer, 1, 0.5));
    QVERIFY(w.SetRegionValue(maps::kBorderLayer, 2, 0.5));
    QVERIFY(w.SetRegionValue(maps::kBorderLayer, 3, std::numeric_limits<double>::quiet_NaN()));
    QVERIFY(w.SetRegionValue(maps::kBorderLayer, 4, -1000.0));

    const QImage image = Render(w);
    const QColor grey(191, 191, 191);
    QCOMPARE(Pixel(image, w, 35, 35), grey);                 // ring filled
    QCOMPARE(Pixel(image, w, 105, 35), QColor(Qt::white));   // line: inside not filled
    QCOMPARE(Pixel(image, w, 105, 10), grey);                // line in the region's colour
    QCOMPARE(Pixel(image, w, 35, 105), QColor(Qt::white));   // NaN: outline only
    QCOMPARE(Pixel(image, w, 105, 105), QColor(Qt::white));  // -1000: outline only
    // On the top edge of region 4, which keeps a black outline though it has no fill.
    QCOMPARE(Pixel(image, w, 105, 80), QColor(Qt::black));

    // A hatched layer draws the hatch over the fill.
    QVERIFY(w.SetHatch(maps::kBorderLayer, 4));
    const QImage hatched = Render(w);
    int dark = 0;
    // Counts dark pixels along one row inside square 1 instead of fixing where the hatch lines
    // fall. The fill has lightness 191, so without a hatch the count would be 0.
    for (int x = 20; x < 50; ++x)
        dark += Pixel(hatched, w, x, 35).lightness() < 100 ? 1 : 0;
    QVERIFY(dark > 0);
}

void MapWindowTest::repaintsAfterMovingPoints() {
    SmallMaps maps;
    // One coast file feeds both the working and the as-read layer, so the two lines lie on each
    // other until a point moves.
    maps.Write("MORPH.EXP", Square(2, 20, 20, 120, 120, false));
    for (const char* name : {"BORDER.EXP", "RIVER.EXP", "SECTOR.EXP", "SECTOR2.EXP", "STAD.EXP"})
        maps.Write(name, "");
    MapWindow w(maps::PlanningMapVariant(), false, true);
    w.resize(300, 250);
    w.SetUp(maps.Path());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QImage before = Render(w);
    QCOMPARE(Pixel(before, w, 70, 20), QColor(255, 0, 0));  // working line over the black one
    // Point 1 is the top right corner (120, 20). With it at (120, 60) the line passes x = 70 at y
    // = 40, which uncovers the probed place.
    QVERIFY(w.SetRegionPoint(maps::kCoastWorkingLayer, 2, 0, 1, 120, 60));
    QVERIFY(!w.SetRegionPoint(maps::kCoastWorkingLayer, 2, 0, 4, 1, 1));  // no 5th point
    QVERIFY(!w.SetRegionPoint(maps::kCoastWorkingLayer, 9, 0, 0, 1, 1));
    const QImage after = Render(w);
    QCOMPARE(Pixel(after, w, 70, 20), QColor(Qt::black));  // only the as-read line is left
    const maps::MapRegion* moved = maps::FindRegion(*w.Layer(maps::kCoastWorkingLayer), 2);
    QCOMPARE(moved->parts[0].points[1], (maps::MapPoint{120, 60}));
    // A coordinate out of range is accepted and cut to 32767, the largest signed 16-bit value, not
    // refused as an unknown point or region is.
    QVERIFY(w.SetRegionPoint(maps::kCoastWorkingLayer, 2, 0, 1, 1e9, 1e9));
    QCOMPARE(moved->parts[0].points[1], (maps::MapPoint{32767, 32767}));
}

void MapWindowTest::zoomAndScrollBars() {
    MapWindow w(maps::PlanningMapVariant(), true, false);
    w.resize(300, 250);
    w.SetMessageHandler([](const QString&, const QString&) {});
    w.SetUp(kDataDir);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.horizontalScrollBar()->maximum(), 0);
    for (int k = 0; k < 10; ++k)
        w.ZoomIn();
    // Equal to 1.5 to the power of 8, less than ten such steps would give: zooming in has an upper
    // limit.
    QCOMPARE(w.Zoom(), 25.62890625);
    QVERIFY(w.horizontalScrollBar()->maximum() > 0);
    // Bar and view have to agree both ways: the view sets the bar's range and value, and moving
    // the bar sets the view.
    QCOMPARE(w.horizontalScrollBar()->maximum(), w.View().xRange);
    QCOMPARE(w.horizontalScrollBar()->value(), w.View().xPos);
    w.horizontalScrollBar()->setValue(40);
    QCOMPARE(w.View().xPos, 40);
    for (int k = 0; k < 10; ++k)
        w.ZoomOut();
    QCOMPARE(w.Zoom(), 1.0);
    QCOMPARE(w.View().xPos, 0);
    // The bar may catch up only when events run, so this waits for it.
    QTRY_COMPARE(w.horizontalScrollBar()->maximum(), 0);
}

void MapWindowTest::ecologyHasNoZoomOrScrollBars() {
    MapWindow w(maps::EcologyMapVariant(), false, false);
    w.SetMessageHandler([](const QString&, const QString&) {});
    w.SetUp(kDataDir);
    QCOMPARE(w.objectName(), QString("BIOMapWin"));
    QCOMPARE(w.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The zoom commands do nothing in this variant, while SetZoom still works.
    w.ZoomIn();
    QCOMPARE(w.Zoom(), 1.0);
    QVERIFY(w.SetZoom(1.6));  // a host may scale it with its dialog
    QCOMPARE(w.Zoom(), 1.6);
    QVERIFY(!w.SetZoom(std::nan("")));
    // A host's scale given at SetUp multiplies the zoom once the files are read.
    w.SetUp(kDataDir, 1.25);
    QCOMPARE(w.Zoom(), 2.0);
}

void MapWindowTest::missingPlanningMapsAreReported() {
    SmallMaps maps;
    // Only the border file exists, and it breaks off in its second record.
    maps.Write("BORDER.EXP", Square(3, 10, 10, 60, 60, true) + "2 0 40\n23.6 22.0\n");
    MapWindow w(maps::PlanningMapVariant(), true, true);
    QString caption, text;
    int calls = 0;
    w.SetMessageHandler([&](const QString& c, const QString& t) {
        caption = c;
        text = t;
        ++calls;
    });
    w.SetUp(maps.Path());
    // Several files are absent or broken, yet there is one message for the whole load.
    QCOMPARE(calls, 1);
    QCOMPARE(text, QString("TERVIK-ZOD maps not found"));
    QCOMPARE(caption, QString("MORPH.EXP"));
    QVERIFY(!w.MapsLoaded());
    QCOMPARE(w.LoadReport().failedLayer, 7);
    // What was read stays, with the layer's own colours and initial values.
    const maps::MapLayer& border = *w.Layer(maps::kBorderLayer);
    // The record that broke off still counts as a region.
    QCOMPARE(border.regions.size(), std::size_t{2});
    QCOMPARE(border.colours.size(), std::size_t{3});
    QCOMPARE(maps::FindRegion(border, 3)->value, 1.0);
    QCOMPARE(maps::FindRegion(border, 2)->value, 0.5);
    Render(w);  // draws what there is
}

void MapWindowTest::missingEcologyMapIsReported() {
    SmallMaps maps;
    // The ecology map uses the application's name as the caption. It is global and stays set after
    // this test.
    QCoreApplication::setApplicationName("KAVRA-DUZ");
    MapWindow w(maps::EcologyMapVariant(), false, false);
    QString caption, text;
    w.SetMessageHandler([&](const QString& c, const QString& t) {
        caption = c;
        text = t;
    });
    w.SetUp(maps.Path());
    QCOMPARE(text, QString("KAVRA.MOS not found"));
    QCOMPARE(caption, QString("KAVRA-DUZ"));
    QVERIFY(w.Layer(1)->regions.empty());
    const std::array<double, 5> values{1, 1, 1, 1, 1};
    QVERIFY(w.SetAreaValues(values));  // harmless on an empty map
}

// The test class has Q_OBJECT in a .cpp file, so the moc output has to be included after it.
QTEST_MAIN(MapWindowTest)
#include "map_window_test.moc"
