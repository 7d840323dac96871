/*
 * Tests the drawing arithmetic of the map without a window: the colour index of a value, the fill
 * and pen of a part, and the zoom with its scroll ranges. A zoom step multiplies or divides by
 * 1.5, moves the scroll position and clamps it to the new range, so each check depends on the
 * steps before it.
 */
#include "common/map/map_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace maps {
namespace {

TEST(MapViewTest, ColourIndex) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double value;
        int n;
        std::optional<int> expect;
    };
    // A value in range gives floor(value * n), held to 0 to n - 1: 0.19 * 5 = 0.95 gives 0, 0.2 *
    // 5 gives 1, and 1.0 * 5 = 5 is held to 4. Values from -100 up to 0 share the first colour;
    // lower ones, infinity, NaN or an empty colour list give none.
    const Case cases[] = {
        {0.5, 3, 1},
        {1.0, 3, 2},
        {1.0, 5, 4},
        {-1000.0, 5, std::nullopt},
        {0.0, 5, 0},
        {-50.0, 5, 0},
        {-100.0, 5, 0},
        {-100.5, 5, std::nullopt},
        {0.19, 5, 0},
        {0.2, 5, 1},
        {0.999, 5, 4},
        {3.0, 5, 4},
        {nan, 5, std::nullopt},
        {inf, 5, std::nullopt},
        {-inf, 5, std::nullopt},
        {0.5, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " with " << c.n);
        EXPECT_EQ(ColourIndex(c.value, c.n), c.expect);
    }
}

TEST(MapViewTest, ClosedPartsOutlinedOpenPartsTakeTheColour) {
    const PartStyle ring = StyleForPart(0.5, 3, true, true);
    EXPECT_EQ(ring.fill, 1);
    EXPECT_FALSE(ring.pen);
    const PartStyle line = StyleForPart(0.5, 3, false, true);
    EXPECT_EQ(line.pen, 1);
    const PartStyle ecologyLine = StyleForPart(0.5, 3, false, false);
    EXPECT_FALSE(ecologyLine.pen);
    const PartStyle outline = StyleForPart(-1000.0, 3, false, true);
    EXPECT_FALSE(outline.fill);
    EXPECT_FALSE(outline.pen);
}

TEST(MapViewTest, ZoomInSequenceStopsAfterPassingTwenty) {
    const ViewGeometry g{300, 250, 298, 248};
    MapViewState view;
    const double expect[] = {1.5, 2.25, 3.375, 5.0625, 7.59375, 11.390625, 17.0859375, 25.62890625};
    for (double z : expect) {
        EXPECT_TRUE(view.ZoomIn(g));
        EXPECT_DOUBLE_EQ(view.zoom, z);
    }
    // The limit is checked before the step: 17.09 is below 20, so one more step to 25.63 was
    // allowed, and this one is refused.
    EXPECT_FALSE(view.ZoomIn(g));
    EXPECT_DOUBLE_EQ(view.zoom, 25.62890625);

    for (int k = 0; k < 8; ++k)
        EXPECT_TRUE(view.ZoomOut(g));
    EXPECT_DOUBLE_EQ(view.zoom, 1.0);
    EXPECT_FALSE(view.ZoomOut(g));
    EXPECT_EQ(view.xPos, 0);
    EXPECT_EQ(view.yPos, 0);
    EXPECT_EQ(view.xRange, 0);
}

TEST(MapViewTest, ScrollRangesAndPositionFollowZoom) {
    const ViewGeometry g{300, 250, 298, 248};
    EXPECT_EQ(ScrollRange(300, 1.0, 298), 0);
    // The drawing is 300 * 1.5 - 2 = 448 wide, and what does not fit is counted in scroll steps of
    // 10, rounded up.
    EXPECT_EQ(ScrollRange(300, 1.5, 298), 15);  // (448 - 298) / 10
    EXPECT_EQ(ScrollRange(300, 1.5, 283), 17);  // ceil(165 / 10)

    MapViewState view;
    view.SetRanges(g);
    EXPECT_EQ(view.xRange, 0);
    ASSERT_TRUE(view.ZoomIn(g));
    // Position 0 * 3/2 + 300/40 = 7 and 250/40 = 6, inside ranges 15 and 13.
    EXPECT_EQ(view.xPos, 7);
    EXPECT_EQ(view.yPos, 6);
    EXPECT_EQ(view.xRange, 15);
    EXPECT_EQ(view.yRange, 13);
    ASSERT_TRUE(view.ZoomIn(g));
    // Integer arithmetic: 7 * 3 / 2 = 10, plus 7 gives 17; zooming out then gives 17 * 2 / 3 - 5 =
    // 6.
    EXPECT_EQ(view.xPos, 7 * 3 / 2 + 7);
    ASSERT_TRUE(view.ZoomOut(g));
    EXPECT_EQ(view.xPos, 17 * 2 / 3 - 5);
    ASSERT_TRUE(view.ZoomOut(g));
    EXPECT_EQ(view.xPos, 0);  // clamped into range 0 at zoom 1
    EXPECT_EQ(ViewportExtent(1.5), 1500);
}

TEST(MapViewTest, HostZoomIsValidated) {
    const ViewGeometry g{300, 250, 298, 248};
    MapViewState view;
    EXPECT_TRUE(view.SetZoom(1.6, g));
    EXPECT_DOUBLE_EQ(view.zoom, 1.6);
    EXPECT_EQ(view.xRange, 18);  // (478 - 298) / 10
    for (double bad : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(view.SetZoom(bad, g));
        EXPECT_DOUBLE_EQ(view.zoom, 1.6);
    }
    // A finite zoom that is too large is cut to the maximum, while infinity above is refused.
    EXPECT_TRUE(view.SetZoom(1e9, g));
    EXPECT_DOUBLE_EQ(view.zoom, kMaxZoom);
}

}  // namespace
}  // namespace maps
