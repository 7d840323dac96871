/*
 * Checks the numbers and texts that a chart is drawn from: where its rectangle lies, how values
 * are written and scaled, how far the value axis reaches and what a bar's tip says. Models come
 * from MakeChart or from OwnScales, which serves both the scaling and the axis test, so a change
 * to its values moves the expectations of both. The longer tests walk a table of cases, and
 * SCOPED_TRACE names the case that failed.
 */
#include "common/charts/chart_model.h"

#include <cmath>

#include <gtest/gtest.h>

namespace charts {
namespace {

// The list holds one point's values together before the next point's: with 3 sets, Value(p, j) is
// entry 3 * p + j, so Value(1, 0) is entry 3, the 4. A point index past the last reads as 0.
TEST(ChartModelTest, ValuesArePointMajor) {
    const ChartModel m =
        MakeChart(2, 3, {1, 2, 3, 4, 5, 6}, {"a", "b"}, {"x", "y", "z"}, "T", kStackedBars);
    EXPECT_EQ(m.Value(0, 2), 3);
    EXPECT_EQ(m.Value(1, 0), 4);
    EXPECT_EQ(m.Value(2, 0), 0);  // outside
    EXPECT_TRUE(m.Stacked());
    EXPECT_FALSE(m.LegendNamesPoints());
    // Two legend names for a single set, one per point, so the names belong to the points. In the
    // chart above, three names match three sets.
    const ChartModel one = MakeChart(2, 1, {7, 8}, {"a", "b"}, {"p", "q"}, "T", kGroupedBars);
    EXPECT_TRUE(one.LegendNamesPoints());
}

// The origin moves in by 1 and is then held at 0, while the size shrinks by 2 whatever happened to
// the origin: y = -5 gives -4, held at 0, and the height of 10 still becomes 8.
TEST(ChartModelTest, FramedChartSitsOneUnitInsideItsFrame) {
    struct Case {
        int x, y, w, h;
        std::optional<ChartRect> expected;
    };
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

// The scale is the one at which the tighter side takes 90 % of the page: 200 x 100 on 1000 x 2000
// grows by 900 / 200 = 4.5 to 900 x 450, placed at y = (2000 - 450) / 2 = 775. A zero or negative
// size among the four gives no rectangle.
TEST(ChartModelTest, PrintFittingRule) {
    struct Case {
        double a, b, c, d;
        std::optional<ChartRect> expected;
    };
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
        // Must be an ASSERT: past it, a present r implies a present expected value, which the
        // lines below dereference.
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
    EXPECT_EQ(PadTitle("abcdef", 5), "abcdef");
}

// Decimals shrink as the value grows, but whole digits are kept, so 1773.97 becomes 1774 and not
// 1770. Rounding comes before zeros are dropped: 99.96 to one decimal is 100.0, written 100. A
// negative value that rounds to zero loses its sign, and NaN gives an empty text.
TEST(ChartModelTest, ValueTextKeepsThreeSignificantDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1773.9696207342415, "1774"},
        {31.924934282199878, "31.9"},
        {23.22287503506643, "23.2"},
        {0.553, "0.553"},  // three decimals below 1
        {0.55, "0.55"},    // trailing zeros dropped
        {0.0012, "0.0012"},
        {0.00001234, "0"},  // at most four decimals
        {127, "127"},
        {0, "0"},
        {-4.25, "-4.25"},
        {99.96, "100"},
        {-0.00001, "0"},
        {100000, "100000"},
        {std::nan(""), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ValueText(c.value), c.text);
    }
}

// Sectors along the axis, the two cases side by side: Fishing and SandExt small beside
// Harbour, as in the contribution to GRP.
ChartModel OwnScales(bool valueLabels) {
    // None, with both values 0, tests the scale that would divide by zero; Loss tests a point of
    // mixed signs.
    ChartModel m = MakeChart(5, 2, {32, 40, 23, 29, 1774, 1774, 0, 0, -5, 10},
                             {"Fishing", "SandExt", "Harbour", "None", "Loss"},
                             {"Current case", "Base case"}, "GRP", kGroupedBars);
    m.ownScales = true;
    m.valueLabels = valueLabels;
    return m;
}

// Each value is divided by the largest magnitude at its own point and keeps its sign: Fishing
// gives 32 / 40 = 0.8, Loss gives -5 / 10 = -0.5. A point of zeros stays at 0.
TEST(ChartModelTest, OwnScalesDrawEachPointToItsLargestMagnitude) {
    const ChartModel m = OwnScales(true);
    const double drawn[5][2] = {{0.8, 1}, {23.0 / 29, 1}, {1, 1}, {0, 0}, {-0.5, 1}};
    for (int p = 0; p < 5; ++p) {
        for (int j = 0; j < 2; ++j) {
            SCOPED_TRACE(::testing::Message() << m.labels[static_cast<std::size_t>(p)] << " " << j);
            EXPECT_DOUBLE_EQ(DrawnValue(m, p, j), drawn[p][j]);
        }
    }
    ChartModel plain = m;
    plain.ownScales = false;
    EXPECT_EQ(DrawnValue(plain, 2, 0), 1774);
    EXPECT_EQ(DrawnValue(plain, 0, 0), 32);
    // The values written on the bars stay the real ones.
    EXPECT_EQ(BarTip(m, 0, 1), "Base case, Fishing: 40");
}

TEST(ChartModelTest, ValueAxisRangeCoversEveryBarAndZero) {
    // The same six values serve three cases. Grouped, they run from -3 to 3. Stacked, positives
    // and negatives add up apart: a reaches 1 + 2 = 3 and -3, b reaches 1 + 3 = 4. With value
    // labels, the extent of 6 adds 6 / 7 at both ends.
    ChartModel grouped =
        MakeChart(2, 3, {1, 2, -3, 1, 3, 0}, {"a", "b"}, {"x", "y", "z"}, "T", kGroupedBars);
    ChartModel stacked = grouped;
    stacked.options = kStackedBars;
    ChartModel labelled = grouped;
    labelled.valueLabels = true;
    ChartModel positive = MakeChart(1, 2, {2, 5}, {"a"}, {"x", "y"}, "T", kGroupedBars);
    positive.valueLabels = true;
    // All bars are 0, so the range falls back to 0 to 1 and the axis keeps a length.
    const ChartModel flat = MakeChart(2, 1, {0, 0}, {"a", "b"}, {"x"}, "T", kGroupedBars);
    const struct {
        const char* name;
        ChartModel model;
        ValueRange range;
    } cases[] = {
        {"grouped: the extremes", grouped, {-3, 3}},
        {"stacked: the sums of each sign", stacked, {-3, 4}},
        {"values above and below: a seventh more each way", labelled, {-3 - 6.0 / 7, 3 + 6.0 / 7}},
        {"positive only: room above, none below", positive, {0, 5 + 5.0 / 7}},
        {"own scales", OwnScales(true), {-0.5 - 1.5 / 7, 1 + 1.5 / 7}},
        {"no extent", flat, {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ValueRange r = ValueAxisRange(c.model);
        EXPECT_DOUBLE_EQ(r.low, c.range.low);
        EXPECT_DOUBLE_EQ(r.high, c.range.high);
    }
}

TEST(ChartModelTest, TipsNameTheBar) {
    // The legend names the points here, so a tip takes the legend entry of the point, not of the
    // set: point 1 of set 0 reads legend[1], and the point's label is left out.
    const ChartModel government =
        MakeChart(2, 1, {127, 0}, {"Current case", "Base case"},
                  {"Costs - Current case", "Costs - Base case"}, "T", kGroupedBars);
    EXPECT_EQ(BarTip(government, 0, 0), "Costs - Current case: 127");
    EXPECT_EQ(BarTip(government, 1, 0), "Costs - Base case: 0");
}

}  // namespace
}  // namespace charts
