// The result views on the map: water quality (4800) and coastal erosion (4900) of the
// predefined cases, against the engine's own values.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <filesystem>
#include <limits>

#include "common/map/map_layer.h"
#include "common/map/map_view.h"
#include "common/ui/data_table.h"
#include "common/ui/dialog_environment.h"
#include "common/ui/resources.h"
#include "planning/engine/ui/coastal_erosion_view.h"
#include "planning/engine/ui/water_quality_view.h"
#include "planning/engine/water_quality_model.h"
#include "tests/planning/window/gui_test_support.h"

using namespace ui::testing;
using engine_ui::CoastalErosionView;
using engine_ui::WaterQualityView;
using workbench::testing::Fixture;

namespace {

const std::filesystem::path kMaps = std::filesystem::path(KAVRA_SOURCE_DIR) / "data";

// Regions of the sector layer in location order.
constexpr std::array<std::int16_t, 7> kLocationRegions = {6, 8, 7, 4, 5, 3, 2};

const std::vector<maps::MapPoint>& Coast(const maps::MapWindow& map, int layer) {
    return maps::FindRegion(*map.Layer(layer), 2)->parts.front().points;
}

// The coast of layer 7 is the coast as read, moved by each cell's total retreat.
void ExpectCoastMoved(const CoastalErosionView& v) {
    const auto& read = Coast(v.Map(), 6);
    const auto& moved = Coast(v.Map(), 7);
    QCOMPARE(moved.size(), read.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        maps::MapPoint expected = read[i];
        if (i < engine_ui::kCoastDirections.size()) {
            const double t = v.Erosion().TotalRetreat(static_cast<int>(i) + 1, v.Slot());
            const auto d = engine_ui::kCoastDirections[i];
            expected.x = maps::ClampToInt16(read[i].x + std::nearbyint(d.x * t * 0.02));
            expected.y = maps::ClampToInt16(read[i].y + std::nearbyint(d.y * t * 0.03));
        }
        QCOMPARE(moved[i], expected);
    }
}

}  // namespace

class ResultViewsTest : public ui::testing::WindowTest {
    Q_OBJECT

  private slots:
    void waterQualityClassesFollowTheConcentrations() {
        Fixture f;
        planning::Case& base = *f.objects.FindCase("BASE");
        engine::Concentrations c{};
        f.calculator.GetConcentrations(base, c);
        WaterQualityView v(f.calculator, base, kMaps);
        ShowAndWait(v);
        QCOMPARE(v.ShownPollutant(), 0);
        const QStringList titles{"TSS ppm", "Toxics ppb", "FC #/ml", "Oil ppb", "Nutrients ppm"};
        const QList<QStringList> legends{{"0", "5", "10", "15", "20"},
                                         {"0", "0.62", "1.25", "1.88", "2.5"},
                                         {"0", "2", "4", "6", "8"},
                                         {"0", "6.25", "12.5", "18.75", "25"},
                                         {"0", "0.04", "0.08", "0.12", "0.16"}};
        const maps::MapLayer& sectors = *v.Map().Layer(3);
        for (int p = 0; p < engine::kPollutants; ++p) {
            // A click on the radio's label (Click aims at the middle of the control,
            // beyond a short label).
            v.ControlAs<QRadioButton>(WaterQualityView::kTss + p)->click();
            QCOMPARE(v.ShownPollutant(), p);
            QCOMPARE(v.ControlAs<QGroupBox>(WaterQualityView::kLegendFrame)->title(), titles[p]);
            for (int k = 0; k < 5; ++k)
                QCOMPARE(v.ControlText(WaterQualityView::kFirstLegendText + k), legends[p][k]);
            for (int l = 0; l < engine::kLocations; ++l) {
                const double expected = 0.8 * c[static_cast<std::size_t>(l * 5 + p)] /
                                        engine::kWaterQualityStandards[static_cast<std::size_t>(p)];
                QCOMPARE(
                    maps::FindRegion(sectors, kLocationRegions[static_cast<std::size_t>(l)])->value,
                    expected);
            }
        }
        // The standard itself reaches the last class; 0.3 of it the second.
        QCOMPARE(maps::ColourIndex(0.8 * 1.0, 5), std::optional<int>(4));
        QCOMPARE(maps::ColourIndex(0.8 * 0.3, 5), std::optional<int>(1));
        QCOMPARE(maps::ColourIndex(0.8 * 1.25, 5), std::optional<int>(4));
    }

    void legendTexts() {
        const QList<std::pair<double, QString>> cases{
            {5.0, "5"},     {12.5, "12.5"},   {0.625, "0.62"}, {1.875, "1.88"},
            {0.04, "0.04"}, {18.75, "18.75"}, {0.0, "0"},      {2.5, "2.5"}};
        for (const auto& [value, text] : cases)
            QCOMPARE(WaterQualityView::LegendText(value), text);
    }

    // Each slot shows the erosion model's retreat in the grid and moves the coast; after
    // slot 10 comes slot 0; pause keeps the slot and shows play; closing stops the timer.
    void coastalErosionAnimates() {
        Fixture f;
        planning::Case& c = *f.objects.FindCase("EX1/CC2");
        CoastalErosionView v(f.calculator, c, kMaps);
        ShowAndWait(v);
        QVERIFY(v.Running());
        QCOMPARE(v.Slot(), 0);
        QCOMPARE(Coast(v.Map(), 7), Coast(v.Map(), 6));
        const ui::DataTable* grid = v.Grid(CoastalErosionView::kGrid);
        QCOMPARE(grid->RowCount(), 10);
        bool moved = false;
        for (int step = 1; step <= 12; ++step) {
            v.Tick();
            const int slot = step % 11;
            QCOMPARE(v.Slot(), slot);
            QCOMPARE(v.ControlText(CoastalErosionView::kYear), QString::number(10 * slot));
            for (int cell = 1; cell <= 10; ++cell) {
                QCOMPARE(grid->CellNumber(cell - 1, 0), double(cell));
                QCOMPARE(grid->CellNumber(cell - 1, 1), v.Erosion().VerticalRetreat(cell, slot));
                QCOMPARE(grid->CellNumber(cell - 1, 2), v.Erosion().HorizontalRetreat(cell, slot));
                QCOMPARE(grid->CellNumber(cell - 1, 3), v.Erosion().TotalRetreat(cell, slot));
            }
            ExpectCoastMoved(v);
            moved = moved || Coast(v.Map(), 7) != Coast(v.Map(), 6);
        }
        QVERIFY(moved);
        // The button shows what a press does: play while paused, pause while running.
        const auto shows = [&v](const char* picture) {
            const auto* button = v.ControlAs<QAbstractButton>(CoastalErosionView::kPause);
            const QImage shown = button->icon().pixmap(32, 32).toImage();
            return shown.convertToFormat(QImage::Format_ARGB32) ==
                   ui::LoadPicture(picture).toImage().convertToFormat(QImage::Format_ARGB32);
        };
        QVERIFY(shows("pause"));
        Click(v, CoastalErosionView::kPause);
        QVERIFY(!v.Running());
        QCOMPARE(v.Slot(), 1);
        QVERIFY(shows("play"));
        Click(v, CoastalErosionView::kPause);
        QVERIFY(v.Running());
        QVERIFY(shows("pause"));
        Click(v, 1);
        QVERIFY(!v.Running());
    }

    // A coast of three points: those move, nothing beyond them is touched.
    void aShortCoastMovesOnlyItsPoints() {
        QTemporaryDir dir;
        for (const char* name :
             {"BORDER.EXP", "RIVER.EXP", "SECTOR.EXP", "SECTOR2.EXP", "STAD.EXP"})
            QVERIFY(
                QFile::copy(QString::fromStdString((kMaps / name).string()), dir.filePath(name)));
        QFile morph(dir.filePath("MORPH.EXP"));
        QVERIFY(morph.open(QIODevice::WriteOnly));
        morph.write("2 0 3\n37.79000 9.15000\n37.13000 11.13000\n36.5 13.0\n");
        morph.close();
        Fixture f;
        CoastalErosionView v(f.calculator, *f.objects.FindCase("EX1/CC2"),
                             std::filesystem::path(dir.path().toStdString()));
        QVERIFY(v.Map().MapsLoaded());
        QCOMPARE(Coast(v.Map(), 7).size(), std::size_t{3});
        for (int slot = 0; slot <= 10; ++slot) {
            v.ShowSlot(slot);
            ExpectCoastMoved(v);
        }
    }

    // Zero retreat keeps a point, a retreat that is not finite keeps it too, a huge one
    // is clamped to 16 bits, and a line longer than the cells keeps its further points.
    void coastPointsMoveByTheirCellsOnly() {
        maps::MapRegion read;
        read.parts.push_back({});
        for (std::int16_t k = 0; k < 12; ++k)
            read.parts.front().points.push_back({static_cast<std::int16_t>(100 + k), 32000});
        maps::MapRegion moved = read;
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        const std::array<double, 11> retreat = {0, 0, nan, inf, 1e9, 100, 0, 0, 0, 0, 50};
        engine_ui::MoveCoast(read, moved,
                             [&](int cell) { return retreat[static_cast<std::size_t>(cell)]; });
        const auto& p = moved.parts.front().points;
        QCOMPARE(p[0], read.parts.front().points[0]);    // zero retreat
        QCOMPARE(p[1], read.parts.front().points[1]);    // NaN
        QCOMPARE(p[2], read.parts.front().points[2]);    // infinity
        QCOMPARE(p[3].y, std::int16_t{32767});           // clamped
        QCOMPARE(p[4].x, std::int16_t{104});             // cell 5: 104 + nint(0.001 x 100 x 0.02)
        QCOMPARE(p[4].y, std::int16_t{32003});           // 32000 + nint(0.999 x 100 x 0.03)
        QCOMPARE(p[9].x, std::int16_t{108});             // 109 + nint(-0.67 x 50 x 0.02)
        QCOMPARE(p[10], read.parts.front().points[10]);  // beyond the cells
        QCOMPARE(p[11], read.parts.front().points[11]);
    }

    // At opening the whole map fills its frame (it lies within the map window's client
    // area and spans nearly all of it in one direction), and the zoom grows with the dialog's
    // horizontal adaptation (25/20 on 800 x 600).
    void mapFillsItsFrameAndFollowsTheAdaptation() {
        Fixture f;
        const auto fills = [](const engine_ui::MapDialog& d) {
            const QSizeF map = d.Map().Extent() * d.Map().Zoom();
            const QSize client = d.Map().viewport()->size();
            return map.width() <= client.width() && map.height() <= client.height() &&
                   (map.width() >= 0.97 * client.width() || map.height() >= 0.97 * client.height());
        };
        WaterQualityView designedWater(f.calculator, *f.objects.BaseCase(), kMaps);
        CoastalErosionView designedErosion(f.calculator, *f.objects.BaseCase(), kMaps);
        ShowAndWait(designedWater);
        ShowAndWait(designedErosion);
        QVERIFY(fills(designedWater));
        QVERIFY(fills(designedErosion));
        QVERIFY(designedWater.Map().Zoom() > 1.0);

        ui::DialogEnvironment env = ui::Environment();
        env.adapt = true;
        env.screen = {800, 600, false};
        ui::SetEnvironment(env);
        WaterQualityView water(f.calculator, *f.objects.BaseCase(), kMaps);
        QCOMPARE(water.Map().Zoom(), designedWater.Map().Zoom() * 1.25);
        CoastalErosionView erosion(f.calculator, *f.objects.BaseCase(), kMaps);
        const double zoom = designedErosion.Map().Zoom() * 1.25;
        QCOMPARE(erosion.Map().Zoom(), zoom);
        ShowAndWait(water);
        QVERIFY(fills(water));
        QCOMPARE(erosion.Control(CoastalErosionView::kZoomIn)->toolTip(), QString("zoom in"));
        QCOMPARE(erosion.Control(CoastalErosionView::kZoomOut)->toolTip(), QString("zoom out"));
        Click(erosion, CoastalErosionView::kZoomIn);
        QCOMPARE(erosion.Map().Zoom(), zoom * 1.5);
        Click(erosion, CoastalErosionView::kZoomOut);
        QCOMPARE(erosion.Map().Zoom(), zoom);
    }

    void screenshots() {
        Fixture f;
        QTemporaryDir dir;
        const QString folder = qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("KAVRA_SCREENSHOT_DIR")
                                   : dir.path();
        WaterQualityView water(f.calculator, *f.objects.FindCase("BASE"), kMaps);
        QVERIFY(RenderToPng(water, folder + "/water_quality.png"));
        CoastalErosionView erosion(f.calculator, *f.objects.FindCase("EX1/CC2"), kMaps);
        erosion.ShowSlot(10);
        erosion.TogglePause();  // held at year 100: the button shows play
        QVERIFY(RenderToPng(erosion, folder + "/coastal_erosion.png"));
    }
};

QTEST_MAIN(ResultViewsTest)
#include "result_views_test.moc"
