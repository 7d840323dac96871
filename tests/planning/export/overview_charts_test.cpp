#include "planning/export/overview_charts.h"

#include <gtest/gtest.h>

namespace {

using workbench::OverviewRow;

OverviewRow Row(const std::string& name, double value) {
    OverviewRow r;
    r.names = {name, "BAUCC0", "AUTONOM"};
    r.values.fill(value);
    return r;
}

// Every result of BASE is 10, of P 12 and of Q 7: P is 2 above the base, Q 3 below.
// Where higher is better (results 1 and 4) P is better and Q worse; elsewhere the other
// way round.
TEST(OverviewChartsTest, EachCaseAgainstTheBaseInTheBetterAndWorseColours) {
    const auto models = workbench::OverviewCharts({Row("P", 12), Row("BASE", 10), Row("Q", 7)});
    for (std::size_t k = 0; k < models.size(); ++k) {
        SCOPED_TRACE(k);
        const charts::ChartModel& m = models[k];
        const bool higherIsBetter = workbench::kOverviewColumns[k].higherIsBetter;
        EXPECT_EQ(m.points, 2);
        EXPECT_EQ(m.sets, 2);
        EXPECT_EQ(m.labels, (std::vector<std::string>{"P", "Q"}));
        EXPECT_EQ(m.legend, (std::vector<std::string>{"Better", "Worse"}));
        EXPECT_EQ(m.colours, (std::vector<std::uint32_t>{0x00ff00, 0xff0000}));
        EXPECT_TRUE(m.Stacked());
        const std::vector<double> expected =
            higherIsBetter ? std::vector<double>{2, 0, 0, -3} : std::vector<double>{0, 2, -3, 0};
        EXPECT_EQ(m.data, expected);
    }
    EXPECT_TRUE(workbench::kOverviewColumns[0].higherIsBetter);
    EXPECT_FALSE(workbench::kOverviewColumns[1].higherIsBetter);
}

TEST(OverviewChartsTest, WithoutABaseCaseTheValuesThemselves) {
    const auto models = workbench::OverviewCharts({Row("P", 12), Row("Q", 7)});
    const charts::ChartModel& m = models[2];
    EXPECT_EQ(m.sets, 1);
    EXPECT_EQ(m.data, (std::vector<double>{12, 7}));
    EXPECT_EQ(m.labels, (std::vector<std::string>{"P", "Q"}));
    EXPECT_TRUE(m.colours.empty());
    EXPECT_EQ(m.legend, (std::vector<std::string>{"Value"}));
}

}  // namespace
