// The RAM charts catalogue of "RAM results": texts, shapes and values read from the
// analysed case and its base case.
#include "ecology/results/ram_charts.h"

#include <gtest/gtest.h>

#include <string>

#include "ecology/model/eco_criteria.h"
#include "ecology/results/case_pair.h"
#include "tests/ecology/results/eco_results_fixture.h"

namespace ecoresults {
namespace {

using testing::PredefinedSet;

// Builds the chart catalogue from the results of an analysed case and its base case, then checks
// its texts, its shapes and the numbers behind the bars. The first test walks a table of expected
// titles, counts and legends, the second compares chart values with the result arrays they come
// from, and the third analyses the base case against itself, where both charts of a pair must
// agree. Each test makes its own PredefinedSet before the CasePair, which is built from the
// definitions, scenario and strategy in that set.
TEST(RamChartsTest, TitlesLabelsLegendsAndOptions) {
    PredefinedSet f;
    const CasePair pair(f.definitions, f.Scenario("SCENHIGH"), f.Strategy("STRATCOM"));
    const auto c = RamCharts(pair.Analysed().Results(), pair.Base().Results());
    struct Row {
        int chart;
        const char* title;
        int points;
        int sets;
        const char* firstLabel;
        const char* lastLegend;
        int options;
    };
    // In the intensity charts the points are the five areas and the sets are the activities. In
    // the species charts it is the other way round: species or species-disturbance pairs are the
    // points and the areas are the sets. The bay chart has two sets, one for each case.
    const Row rows[] = {
        {kTbtIntensities, "Total TBT intensities - Current case", 5, 4, "Area A",
         "Transb.pollution - TBT", charts::kStackedBars},
        {kTbtIntensitiesBase, "Total TBT intensities - Base case", 5, 4, "Area A",
         "Transb.pollution - TBT", charts::kStackedBars},
        {kPcbIntensities, "Total PCB intensities - Current case", 5, 2, "Area A",
         "Transb. pollution - PCB", charts::kStackedBars},
        {kOilIntensitiesBase, "Total Oil - Base case", 5, 2, "Area A", "Fishing - Oil",
         charts::kStackedBars},
        {kSandIntensities, "Total Sand extraction - Current case", 5, 1, "Area A",
         "Sand extraction", charts::kStackedBars},
        {kBeamtrawlIntensitiesBase, "Total Beamtrawl - Base case", 5, 1, "Area A",
         "Fishing - Beamtrawl", charts::kStackedBars},
        {kSurvivalFromDisturbance, "Survival resulting from disturbance - Current case", 6, 5,
         "Guill-Oil", "Area E", charts::kGroupedBars},
        {kReproductionFromDisturbanceBase, "Reproduction resulting from disturbance - Base case", 3,
         5, "Guill.-PCB", "Area E", charts::kGroupedBars},
        {kIntegratedSurvival, "Integrated survival - Current case                 ", 4, 5,
         "Guillemot", "Area E", charts::kGroupedBars},
        {kIntegratedSurvivalBase, "Integrated survival - Base case               ", 4, 5,
         "Guillemot", "Area E", charts::kGroupedBars},
        {kIntegratedReproduction, "Integrated reproduction - Current case", 4, 5, "Guillemot",
         "Area E", charts::kGroupedBars},
        {kRiskPerAreaBase, "Population risk value - Base case", 4, 5, "Guillemot", "Area E",
         charts::kGroupedBars},
        {kBayPopulationRisk, "Population risk value - Skarn Bay", 4, 2, "Guillemot",
         "Base case - Population risk value", charts::kGroupedBars},
        {kCurrentDistribution, "Current species distribution (%)", 4, 5, "Guillemot", "Area E",
         charts::kStackedBars},
        {kExpectedDistribution, "Expected species distribution(after time period)(%)", 4, 5,
         "Guillemot", "Area E", charts::kStackedBars},
    };
    for (const Row& row : rows) {
        // A chart's id is also its index in the catalogue, so reordering the ids without
        // reordering the catalogue would break this lookup.
        const charts::ChartModel& m = c[static_cast<std::size_t>(row.chart)];
        SCOPED_TRACE(row.title);
        EXPECT_EQ(m.title, row.title);
        EXPECT_EQ(m.points, row.points);
        EXPECT_EQ(m.sets, row.sets);
        // The sizes are asserted, not just expected, because front() and back() below are
        // undefined on an empty vector.
        ASSERT_EQ(m.labels.size(), static_cast<std::size_t>(row.points));
        ASSERT_EQ(m.legend.size(), static_cast<std::size_t>(row.sets));
        EXPECT_EQ(m.labels.front(), row.firstLabel);
        EXPECT_EQ(m.legend.back(), row.lastLegend);
        EXPECT_EQ(m.options, row.options);
        // There is one value for each point in each set: the TBT chart with 5 points and 4 sets
        // holds 20.
        EXPECT_EQ(m.data.size(), static_cast<std::size_t>(row.points * row.sets));
    }
    // The title ends in 17 blanks, which are hard to count in the table above, so their number is
    // checked separately.
    EXPECT_EQ(c[kIntegratedSurvival].title.size(),
              std::string("Integrated survival - Current case").size() + 17);
    EXPECT_EQ(c[kSurvivalFromDisturbance].labels.back(), "Urchin-Sand");
    EXPECT_EQ(c[kReproductionFromDisturbance].labels.back(), "Whelk-TBT");
    EXPECT_EQ(c[kTbtIntensities].legend.front(), "Shipping - TBT");
    // Disturbances are numbered from 1 to 5, and the second argument picks the base case's chart.
    // Numbers just outside that range, 0 and 6, give -1 and not a chart id.
    EXPECT_EQ(IntensityChart(1, false), kTbtIntensities);
    EXPECT_EQ(IntensityChart(5, true), kBeamtrawlIntensitiesBase);
    EXPECT_EQ(IntensityChart(0, false), -1);
    EXPECT_EQ(IntensityChart(6, true), -1);
    for (int i = 0; i < kRamChartCount; ++i)
        EXPECT_STRNE(RamChartName(i), "") << i;
}

TEST(RamChartsTest, ValuesComeFromBothCases) {
    PredefinedSet f;
    const CasePair pair(f.definitions, f.Scenario("SCENHIGH"), f.Strategy("STRATCOM"));
    const ecology::EcoCase& a = pair.Analysed();
    const ecology::EcoCase& b = pair.Base();
    const auto c = RamCharts(a.Results(), b.Results());
    // TBT sets in code order 1, 2, 6, 9; the base case's chart reads the base case.
    const int tbt[] = {1, 2, 6, 9};
    for (int p = 0; p < 5; ++p) {
        for (int j = 0; j < 4; ++j) {
            // The chart is addressed by point and then set, the results by activity code and then
            // area, so the indices swap: set 2 at point 0 is code 6 in area A.
            EXPECT_EQ(c[kTbtIntensities].Value(p, j), a.Results().Intensities.Value[tbt[j]][p]);
            EXPECT_EQ(c[kTbtIntensitiesBase].Value(p, j), b.Results().Intensities.Value[tbt[j]][p]);
        }
    }
    // Shows that the two cases differ in their TBT intensities. If they were equal, a chart that
    // read the wrong case would still pass the loop above.
    EXPECT_NE(c[kTbtIntensities].data, c[kTbtIntensitiesBase].data);
    // The bay chart equals the population-risk criteria exactly.
    const int criteria[] = {ecology::kRiskGuillemot, ecology::kRiskPlaice, ecology::kRiskWhelk,
                            ecology::kRiskHeartUrchin};
    for (int s = 0; s < 4; ++s) {
        // Set 0 is the analysed case and set 1 the base case. The criteria array translates the
        // species index into the criterion that holds its population risk.
        EXPECT_EQ(c[kBayPopulationRisk].Value(s, 0), a.Criteria()[criteria[s]]) << s;
        EXPECT_EQ(c[kBayPopulationRisk].Value(s, 1), b.Criteria()[criteria[s]]) << s;
        double current = 0;
        for (int area = 0; area < 5; ++area)
            current += c[kCurrentDistribution].Value(s, area);
        // A species' shares over the five areas add up to 100 percent; the tolerance absorbs the
        // rounding of the floating-point sum.
        EXPECT_NEAR(current, 100, 1e-9) << s;
        // The results hold the distribution as a fraction and the chart shows percent, so 0.25 in
        // the results would be 25 in the chart.
        EXPECT_EQ(c[kExpectedDistribution].Value(s, 0),
                  100 * a.Results().Ram.ExpectedDistribution[s][0]);
    }
    // Whelk/sand extraction survival (point 3) in area B, and urchin's integrated
    // survival.
    EXPECT_EQ(c[kSurvivalFromDisturbanceBase].Value(3, 1),
              b.Results().Ram.EffectFactor[2][2][0][1]);
    EXPECT_EQ(c[kIntegratedSurvival].Value(3, 4),
              a.Results().Ram.IntegratedSurvivalReproduction[3][0][4]);
    // Point 2 is the last label, Whelk-TBT, in area A. The indices are species 2, disturbance 0,
    // reproduction (1, where survival is 0) and area 0.
    EXPECT_EQ(c[kReproductionFromDisturbance].Value(2, 0),
              a.Results().Ram.EffectFactor[2][0][1][0]);
}

TEST(RamChartsTest, TheBaseCaseAgainstItselfGivesEqualPairs) {
    PredefinedSet f;
    const CasePair pair(f.definitions, f.Scenario("BASE"), f.Strategy("BASE"));
    // The comparisons below mean something only if the pair really is the base case against
    // itself, so the test stops here if it is not.
    ASSERT_EQ(pair.Analysed().Name(), "BASEBASE");
    const auto c = RamCharts(pair.Analysed().Results(), pair.Base().Results());
    // Stepping by two relies on the ids alternating between a current chart and its base chart, up
    // to kBayPopulationRisk. That chart holds both cases as its two sets, so it is compared within
    // itself afterwards.
    for (int i = kTbtIntensities; i < kBayPopulationRisk; i += 2) {
        SCOPED_TRACE(RamChartName(i));
        EXPECT_EQ(c[static_cast<std::size_t>(i)].data, c[static_cast<std::size_t>(i + 1)].data);
    }
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(c[kBayPopulationRisk].Value(s, 0), c[kBayPopulationRisk].Value(s, 1));
}

}  // namespace
}  // namespace ecoresults
