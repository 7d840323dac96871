/*
 * Pins the colour ramps, the HSL conversion and the ecology map's area colours to exact or bounded
 * channel values. The ramps return an optional list, so a test asserts that it holds a value
 * before it reads the colours. Most triples are compared exactly, so a change in rounding by one
 * step fails here.
 */
#include "common/map/map_colour.h"

#include <gtest/gtest.h>

#include "common/map/map_variant.h"

namespace maps {
namespace {

TEST(MapColourTest, RampsOfFiveColours) {
    const auto a = RampA(5);
    ASSERT_TRUE(a);
    // Half of 255 is 127.5, and the two sides of the ramp settle it differently: red rises through
    // 127, green falls through 128.
    const std::vector<MapColour> expectA{
        {0, 255, 0}, {127, 255, 0}, {255, 255, 0}, {255, 128, 0}, {255, 0, 0}};
    EXPECT_EQ(*a, expectA);

    const auto b = RampB(5);
    ASSERT_TRUE(b);
    const std::vector<MapColour> expectB{
        {0, 0, 255}, {0, 191, 255}, {0, 255, 128}, {64, 255, 0}, {255, 255, 0}};
    EXPECT_EQ(*b, expectB);

    // Deep to pale blue: the distribution maps' colours.
    const auto blue = BlueRamp(5);
    ASSERT_TRUE(blue);
    const std::vector<MapColour> expectBlue{
        {0, 0, 255}, {68, 68, 236}, {126, 126, 226}, {176, 176, 224}, {216, 216, 232}};
    EXPECT_EQ(*blue, expectBlue);
}

TEST(MapColourTest, RampsNeedTwoColours) {
    // A count below two gives an empty optional, not a short list; two is the smallest ramp and
    // holds just the two ends.
    for (int n : {-3, 0, 1}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(RampA(n));
        EXPECT_FALSE(RampB(n));
        EXPECT_FALSE(BlueRamp(n));
    }
    const auto two = RampA(2);
    ASSERT_TRUE(two);
    EXPECT_EQ((*two)[0], (MapColour{0, 255, 0}));
    EXPECT_EQ((*two)[1], (MapColour{255, 0, 0}));
}

TEST(MapColourTest, ColourFunction) {
    struct Case {
        double h, s, l;
        MapColour expect;
    };
    // Lightness 0.5 without saturation is 127.5, which must come out as 128.
    const Case cases[] = {
        {0.0, 0.0, 0.0, {0, 0, 0}},         {0.0, 0.0, 1.0, {255, 255, 255}},
        {0.0, 0.0, 0.5, {128, 128, 128}},   {0.0, 1.0, 0.5, {255, 0, 0}},
        {1.0, 1.0, 0.5, {255, 0, 0}},  // hue 1 wraps to 0
        {2.0 / 3.0, 1.0, 0.5, {0, 0, 255}}, {5.0 / 6.0, 1.0, 0.5, {255, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.h << " " << c.s << " " << c.l);
        EXPECT_EQ(ColourFromHsl(c.h, c.s, c.l), c.expect);
    }
}

TEST(MapColourTest, EcologyAreaColoursArePastelGreenToRed) {
    const MapVariant v = EcologyMapVariant();
    const auto& colours = v.layers.at(0).colours;
    ASSERT_EQ(colours.size(), 5u);
    EXPECT_GT(colours.front().g, colours.front().r);
    EXPECT_GT(colours.back().r, colours.back().g);
    for (const MapColour& c : colours)
        EXPECT_GE(std::min({c.r, c.g, c.b}), 60) << "pastel colours keep every channel up";
}

}  // namespace
}  // namespace maps
