/*
 * Loads the map files in the data directory and checks that they hold the regions, closed rings
 * and coast points that are addressed by fixed numbers. Each test builds a MapSet from a variant,
 * calls Load, and then reads layers, which are numbered from 1. The last test writes its own
 * damaged and empty files to check the load report and what stays in the set after a failure.
 */
#include "common/map/map_set.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "tests/support/scratch_folder.h"

namespace maps {
namespace {

const std::filesystem::path kDataDir = std::filesystem::path(KAVRA_SOURCE_DIR) / "data";

// Odd-even point-in-ring test on the stored points.
bool Inside(const MapPart& ring, double x, double y) {
    bool inside = false;
    const auto& p = ring.points;
    // Each edge runs from point j to point i, beginning with the one from the last point to the
    // first. For an empty ring size() - 1 wraps round, but the loop does not start and the result
    // is false.
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        // The first condition holds only when the two y values differ, so the division below it
        // cannot be by zero; level edges and the zero-length closing edge of a ring drop out here.
        if ((p[i].y > y) != (p[j].y > y) &&
            x < (p[j].x - p[i].x) * (y - p[i].y) / double(p[j].y - p[i].y) + p[i].x)
            inside = !inside;
    }
    return inside;
}

// Reports a missing region and then hands back an empty one, so the caller can go on without
// reading through a null pointer. The layer number must exist in the set, as the pointer from
// Layer is used directly.
const MapRegion& Region(const MapSet& set, int layer, std::int16_t id) {
    const MapRegion* r = FindRegion(*set.Layer(layer), id);
    EXPECT_NE(r, nullptr) << "layer " << layer << " region " << id;
    static const MapRegion kEmpty{};
    return r != nullptr ? *r : kEmpty;
}

void ExpectClosed(const MapSet& set, int layer, std::int16_t id) {
    const MapRegion& r = Region(set, layer, id);
    ASSERT_FALSE(r.parts.empty()) << "layer " << layer << " region " << id;
    for (const MapPart& part : r.parts)
        EXPECT_TRUE(part.Closed()) << "layer " << layer << " region " << id;
}

// The drawing fits the window at zoom 1 (the default 300 x 250 with its border).
void ExpectFits(const MapSet& set, double width, double height) {
    for (int k = 1; k <= set.LayerCount(); ++k) {
        for (const MapRegion& r : set.Layer(k)->regions) {
            if (!r.HasBounds())
                continue;
            EXPECT_GE(r.minX, 0);
            EXPECT_GE(r.minY, 0);
            EXPECT_LE(r.maxX, width) << "layer " << k << " region " << r.id;
            EXPECT_LE(r.maxY, height) << "layer " << k << " region " << r.id;
        }
    }
}

TEST(ShippedMapsTest, PlanningMapCarriesEveryRegionTheProgramUses) {
    MapSet set(PlanningMapVariant());
    const MapLoadReport report = set.Load(kDataDir);
    ASSERT_TRUE(report.mapsLoaded) << (report.errors.empty() ? "" : report.errors.front());
    ASSERT_EQ(set.LayerCount(), 7);

    for (std::int16_t id : {1, 2, 3, 4})
        ExpectClosed(set, kBorderLayer, id);
    EXPECT_DOUBLE_EQ(Region(set, kBorderLayer, 3).value, 1.0);  // sea: last colour
    EXPECT_DOUBLE_EQ(Region(set, kBorderLayer, 2).value, 0.5);  // grey zone
    EXPECT_FALSE(set.Layer(kRiverLayer)->regions.empty());
    // The ids stand in the order in which SetSectorValues takes its values, so further down the
    // first value goes to region 6 and the seventh to region 2.
    for (std::int16_t id : {6, 8, 7, 4, 5, 3, 2}) {
        ExpectClosed(set, kSectorLayer, id);
        EXPECT_DOUBLE_EQ(Region(set, kSectorLayer, id).value, -1000.0);
    }
    for (std::int16_t id : {3, 6, 9, 13, 14, 15, 16, 17, 18})
        ExpectClosed(set, kLandUseLayer, id);
    EXPECT_FALSE(set.Layer(kTownLayer)->regions.empty());
    ExpectFits(set, 296, 246);

    const std::array<double, 7> values{1, 2, 3, 4, 5, 6, 7};
    ASSERT_TRUE(set.SetSectorValues(values));
    EXPECT_DOUBLE_EQ(Region(set, kSectorLayer, 6).value, 1);  // River
    EXPECT_DOUBLE_EQ(Region(set, kSectorLayer, 2).value, 7);  // North 2
}

TEST(ShippedMapsTest, CoastLineHasOnePointPerErosionCellAndRetreatsLandward) {
    MapSet set(PlanningMapVariant());
    ASSERT_TRUE(set.Load(kDataDir).mapsLoaded);
    for (int layer : {kCoastAsReadLayer, kCoastWorkingLayer}) {
        const MapRegion& coast = Region(set, layer, kCoastLineRegion);
        ASSERT_EQ(coast.parts.size(), 1u);
        EXPECT_EQ(coast.parts[0].points.size(), 10u);
        EXPECT_FALSE(coast.parts[0].Closed());
    }
    EXPECT_DOUBLE_EQ(Region(set, kCoastAsReadLayer, kCoastLineRegion).value, 0.0);
    EXPECT_DOUBLE_EQ(Region(set, kCoastWorkingLayer, kCoastLineRegion).value, 1.0);

    // The erosion view moves cell i's point along these directions as the coast retreats:
    // a little along them lies land, a little against them lies sea. Cells 6 to 8 lie on
    // the shore of the bay.
    const double dirX[] = {-0.98, -0.98, -0.98, -0.84, 0.001, 0.94, 0.001, -0.69, -0.88, -0.67};
    const double dirY[] = {0.2, 0.2, 0.2, 0.54, 0.999, 0.48, 0.999, 0.72, 0.48, 0.74};
    const MapPart& land = Region(set, kBorderLayer, 1).parts.at(0);
    const MapPart& bay = Region(set, kSectorLayer, 5).parts.at(0);
    const auto& cells = Region(set, kCoastAsReadLayer, kCoastLineRegion).parts.at(0).points;
    // Each direction is about one unit long, so the probes lie roughly 4 drawing units to either
    // side of the point: cell 1 is tested at 3.92 left and 0.8 down, and at the opposite offset.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "cell " << i + 1);
        const double x = cells[i].x, y = cells[i].y;
        EXPECT_TRUE(Inside(land, x + 4 * dirX[i], y + 4 * dirY[i]));
        EXPECT_FALSE(Inside(land, x - 4 * dirX[i], y - 4 * dirY[i]));
        const bool inBay = Inside(bay, x - 4 * dirX[i], y - 4 * dirY[i]);
        // i counts from 0, so 5 to 7 are cells 6 to 8.
        EXPECT_EQ(inBay, i >= 5 && i <= 7);
    }
}

TEST(ShippedMapsTest, EcologyMapHasFiveAreas) {
    MapSet set(EcologyMapVariant());
    const MapLoadReport report = set.Load(kDataDir);
    ASSERT_TRUE(report.mapsLoaded) << (report.errors.empty() ? "" : report.errors.front());
    ASSERT_EQ(set.LayerCount(), 1);
    // In the order SetAreaValues takes its values, so the fourth value, 0.7, goes to region 13.
    const std::array<std::int16_t, 5> areas{10, 6, 5, 13, 9};
    for (std::int16_t id : areas) {
        ExpectClosed(set, 1, id);
        EXPECT_DOUBLE_EQ(Region(set, 1, id).value, -1000.0);
    }
    EXPECT_GT(set.Layer(1)->regions.size(), areas.size());  // coast outlines besides
    ExpectFits(set, 178, 142);
    const std::array<double, 5> values{0.1, 0.3, 0.5, 0.7, 0.9};
    ASSERT_TRUE(set.SetAreaValues(values));
    EXPECT_DOUBLE_EQ(Region(set, 1, 13).value, 0.7);  // area D
    const std::array<double, 7> seven{};
    EXPECT_FALSE(set.SetSectorValues(seven));  // not this map's zones
}

TEST(MapSetTest, FailedFilesAreReportedAndWhatWasReadStays) {
    const test_support::ScratchFolder dir("maps");
    // Region 2 promises five points but the text ends after one, so this layer fails with two
    // regions read. The empty river file is a valid map without regions and adds no error.
    ASSERT_TRUE(test_support::WriteText(dir / "BORDER.EXP", "3 0 2\n24 20\n25 20\n2 0 5\n24 20\n"));
    ASSERT_TRUE(test_support::WriteText(dir / "RIVER.EXP", ""));
    MapSet set(PlanningMapVariant());
    const MapLoadReport report = set.Load(dir.Path());
    EXPECT_FALSE(report.mapsLoaded);
    // The border layer failed first, yet the report names the last layer that failed.
    EXPECT_EQ(report.failedLayer, 7);
    EXPECT_EQ(report.failedFile, "MORPH.EXP");
    EXPECT_EQ(report.errors.size(), 6u);  // border damaged, four files missing (MORPH twice)
    const MapLayer& border = *set.Layer(kBorderLayer);
    ASSERT_EQ(border.regions.size(), 2u);
    EXPECT_EQ(border.colours.size(), 3u);
    EXPECT_DOUBLE_EQ(Region(set, kBorderLayer, 2).value, 0.5);
    EXPECT_EQ(set.Layer(0), nullptr);
    EXPECT_EQ(set.Layer(8), nullptr);
    // Layer 3 follows the first switch, layers 6 and 7 the second, and layer 1 is shown with both
    // off.
    EXPECT_FALSE(set.Shown(3, false, true));
    EXPECT_TRUE(set.Shown(3, true, false));
    EXPECT_FALSE(set.Shown(6, true, false));
    EXPECT_TRUE(set.Shown(7, false, true));
    EXPECT_TRUE(set.Shown(1, false, false));
}

}  // namespace
}  // namespace maps
