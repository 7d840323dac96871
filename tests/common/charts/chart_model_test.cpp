/*
 * Checks the chart model's value order and legend rule, the two functions that place a chart in a
 * frame or on a page, and the padding of titles. The placement tests run through tables of cases
 * in which an empty expected value means that no chart fits.
 */
#include "common/charts/chart_model.h"

#include <gtest/gtest.h>

namespace charts {
namespace {

TEST(ChartModelTest, ValuesArePointMajor) {
    // With three series per point, Value(1, 0) is the number at index 1 * 3 + 0, the 4.
    const ChartModel m =
        MakeChart(2, 3, {1, 2, 3, 4, 5, 6}, {"a", "b"}, {"x", "y", "z"}, "T", kStackedBars);
    EXPECT_EQ(m.Value(0, 2), 3);
    EXPECT_EQ(m.Value(1, 0), 4);
    // Point 2 does not exist; the answer is 0, not a failure.
    EXPECT_EQ(m.Value(2, 0), 0);  // outside
    EXPECT_TRUE(m.Stacked());
    EXPECT_FALSE(m.LegendNamesPoints());
    // With a single series the legend names the points; with three it does not.
    const ChartModel one = MakeChart(2, 1, {7, 8}, {"a", "b"}, {"p", "q"}, "T", kGroupedBars);
    EXPECT_TRUE(one.LegendNamesPoints());
}

TEST(ChartModelTest, FramedChartSitsOneUnitInsideItsFrame) {
    struct Case {
        int x, y, w, h;
        std::optional<ChartRect> expected;
    };
    // The origin moves in by 1 and the size shrinks by 2, so 100 by 50 becomes 98 by 48. A
    // negative origin ends at 0: -5 gives 0, not -4.
    const Case cases[] = {
        {10, 20, 100, 50, ChartRect{11, 21, 98, 48}},
        {-1, -5, 10, 10, ChartRect{0, 0, 8, 8}},
        {0, 0, 2, 50, std::nullopt},  // under 2 pixels: no chart of size 0
        {0, 0, 50, 1, std::nullopt},
        {0, 0, 3, 3, ChartRect{1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h);
        EXPECT_EQ(FramedChartRect(c.x, c.y, c.w, c.h), c.expected);
    }
}

TEST(ChartModelTest, PrintFittingRule) {
    struct Case {
        double a, b, c, d;
        std::optional<ChartRect> expected;
    };
    // In the first case 90 % of 1000 is 900 wide, half of that is 450 high, and (2000 - 450) / 2 =
    // 775 is the top. A size of zero or less, of chart or page, gives no rectangle.
    const Case cases[] = {
        // Twice as wide as high on a page twice as high as wide: 90 % of the width,
        // centred vertically.
        {200, 100, 1000, 2000, ChartRect{50, 775, 900, 450}},
        // A tall chart on a wide page: 90 % of the height, centred horizontally.
        {100, 200, 2000, 1000, ChartRect{775, 50, 450, 900}},
        // The same shape: the width rule.
        {100, 100, 1000, 1000, ChartRect{50, 50, 900, 900}},
        {0, 100, 1000, 1000, std::nullopt},
        {100, -1, 1000, 1000, std::nullopt},
        {100, 100, 0, 1000, std::nullopt},
        {100, 100, 1000, -5, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << "x" << c.b << " on " << c.c << "x" << c.d);
        const auto r = FitChartOnPage(c.a, c.b, c.c, c.d);
        // Stops the test on a mismatch, so the expected rectangle can be read below whenever there
        // is a result.
        ASSERT_EQ(r.has_value(), c.expected.has_value());
        if (r) {
            EXPECT_DOUBLE_EQ(r->x, c.expected->x);
            EXPECT_DOUBLE_EQ(r->y, c.expected->y);
            EXPECT_DOUBLE_EQ(r->width, c.expected->width);
            EXPECT_DOUBLE_EQ(r->height, c.expected->height);
        }
    }
}

TEST(ChartModelTest, TitlesArePaddedNeverCut) {
    EXPECT_EQ(PadTitle("ab", 5), "ab   ");
    // A title longer than the width comes back whole.
    EXPECT_EQ(PadTitle("abcdef", 5), "abcdef");
}

}  // namespace
}  // namespace charts
