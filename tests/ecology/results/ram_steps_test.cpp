// The tables, summaries and map values of the RAM demonstration.
#include "ecology/results/ram_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "common/map/map_view.h"
#include "ecology/results/case_pair.h"
#include "tests/ecology/results/eco_results_fixture.h"

namespace ecoresults {
namespace {

using testing::PredefinedSet;

// Formats to the four decimals the grid displays, so 0.800010 becomes "0.8000". Comparisons
// without it in this file are made on the unrounded values.
std::string Shown(double value) {  // the grid's "#0.0000"
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4f", value);
    return buffer;
}

// The species index falls as the radio id rises: 107, the heart-urchin, is 3 and 110, the
// guillemot, is 0. The ids just outside that range, 106 and 111, must give -1, which callers use
// to tell a step radio from a species radio.
TEST(RamStepsTest, RadiosStepsAndTitles) {
    EXPECT_EQ(SpeciesOfRadio(kRadioHeartUrchin), 3);
    EXPECT_EQ(SpeciesOfRadio(kRadioWhelk), 2);
    EXPECT_EQ(SpeciesOfRadio(kRadioPlaice), 1);
    EXPECT_EQ(SpeciesOfRadio(kRadioGuillemot), 0);
    EXPECT_EQ(SpeciesOfRadio(106), -1);
    EXPECT_EQ(SpeciesOfRadio(111), -1);
    EXPECT_STREQ(StepTitle(kStepIntensities), "Disturbance intensity per area per activity");
    EXPECT_STREQ(StepTitle(kStepBay), "Population risk value - Skarn Bay");
    // An unknown step yields an empty string and not a null pointer, so the title can be used
    // without a check.
    EXPECT_STREQ(StepTitle(100), "");
}

TEST(RamStepsTest, StepOneTableOfAnArea) {
    PredefinedSet f;
    const CasePair pair(f.definitions, f.Scenario("SCENHIGH"), f.Strategy("STRATCOM"));
    const ecology::EcoCaseResults& r = pair.Analysed().Results();
    const auto rows = StepOneTable(r, 0);
    // Stops the test on a wrong size, because the rows are indexed without bounds checks below.
    ASSERT_EQ(rows.size(), 16u);
    struct Row {
        std::size_t row;
        const char* name;
        RamRowKind kind;
    };
    // The sources of a disturbance come first and its total closes the group. Beamtrawl and sand
    // extraction keep a total row although they have one source each.
    const Row expected[] = {
        {0, "Area A", RamRowKind::Title},
        {1, "Harbour - TBT", RamRowKind::Plain},
        {2, "Shipping - TBT", RamRowKind::Plain},
        {3, "Fishing - TBT", RamRowKind::Plain},
        {4, "Transbound. poll - TBT", RamRowKind::Plain},
        {5, "Total TBT", RamRowKind::Total},
        {6, "Fishing - Beamtrawl", RamRowKind::Plain},
        {7, "Total Beamtrawl", RamRowKind::Total},
        {8, "Sand extraction", RamRowKind::Plain},
        {9, "Total Sand extraction", RamRowKind::Total},
        {10, "Shipping - Oil", RamRowKind::Plain},
        {11, "Fishing - Oil", RamRowKind::Plain},
        {12, "Total Oil", RamRowKind::Total},
        {13, "Industry - PCB", RamRowKind::Plain},
        {14, "Transbound. poll - PCB", RamRowKind::Plain},
        {15, "Total PCB", RamRowKind::Total},
    };
    for (const Row& e : expected) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(rows[e.row].name, e.name);
        EXPECT_EQ(rows[e.row].kind, e.kind);
    }
    // The title row has no value of its own and carries 0, which the grid paints in the background
    // colour.
    EXPECT_EQ(rows[0].value, 0.0);
    EXPECT_EQ(Shown(rows[5].value), "0.4550");
    EXPECT_EQ(Shown(rows[15].value), "0.1282");
    // Compared for exact equality: the table must pass on the case's own figures and neither round
    // them nor add them up again.
    EXPECT_EQ(rows[1].value, r.Intensities.Value[6][0]);
    EXPECT_EQ(rows[5].value, r.Ram.DisturbanceTotal[0][0]);
    // The area index becomes a letter, so the last one, 4, gives "Area E".
    EXPECT_EQ(StepOneTable(r, 4)[0].name, "Area E");
}

// For the guillemot every factor shows 1 except the survival of oil and the
// reproduction of PCB, the only relations that serve it.
TEST(RamStepsTest, StepTwoTableOfTheGuillemot) {
    PredefinedSet f;
    const CasePair pair(f.definitions, f.Scenario("SCENHIGH"), f.Strategy("STRATCOM"));
    const core::RamResult& ram = pair.Analysed().Results().Ram;
    const auto rows = StepTwoTable(ram, 0);
    ASSERT_EQ(rows.size(), 30u);
    // Reproduction is carried as ready-made text while survival is a number, which is why the two
    // columns are checked in different ways below.
    const std::string one = ReproductionText(1.0);
    EXPECT_EQ(one, "              1.0000");
    for (int a = 0; a < 5; ++a) {
        // Every area occupies six rows, with its header at 6 * a and its disturbances after it.
        // Oil (t = 3) in area B (a = 1) is row 6 + 1 + 3 = 10.
        const auto& header = rows[static_cast<std::size_t>(6 * a)];
        EXPECT_EQ(header.kind, RamRowKind::AreaHeader);
        EXPECT_EQ(header.name, "Area " + std::string(1, static_cast<char>('A' + a)));
        for (int t = 0; t < 5; ++t) {
            const RamTableRow& row = rows[static_cast<std::size_t>(6 * a + 1 + t)];
            SCOPED_TRACE(row.name + " in area " + std::to_string(a));
            if (t == 3) {  // Oil
                // The factor is indexed by species, disturbance, effect and area, where effect 0
                // is survival and 1 is reproduction.
                EXPECT_EQ(row.value, ram.EffectFactor[0][3][0][a]);
                EXPECT_LT(row.value, 1.0);
            } else {
                // Exactly 1 and not just close to it: a disturbance without a relation for this
                // species must leave its survival untouched.
                EXPECT_EQ(row.value, 1.0);
            }
            if (t == 4) {  // PCB
                EXPECT_EQ(row.text, ReproductionText(ram.EffectFactor[0][4][1][a]));
                if (a < 3) {  // D and E have no PCB: exactly 1
                    EXPECT_NE(row.text, one);
                }
            } else {
                EXPECT_EQ(row.text, one);
            }
        }
    }
    EXPECT_EQ(rows[1].name, "TBT");
    EXPECT_EQ(rows[5].name, "PCB");
    // A value that is not a number becomes an empty cell, so no "nan" reaches the grid.
    EXPECT_EQ(ReproductionText(std::nan("")), "");
}

// What each step shows; an area's table replaces the bay only at step 1.
TEST(RamStepsTest, WhatEachStepShows) {
    // Each digit of shown stands for one control, in the order listed beside it. "1000001011" for
    // step 3 therefore means the bay, the charts, the species and dialog 1600, and nothing else.
    struct Case {
        int step;
        bool areaOpen;
        const char* shown;  // bay, areas, back, table, map, intensity charts, charts,
                            // population risk, species, dialog 1600: 1 shown, 0 not
    };
    // The last two rows differ only in areaOpen and expect the same result, so an area left open
    // at step 1 must not affect step 6.
    const Case cases[] = {
        {kStepIntensities, false, "1100010000"}, {kStepIntensities, true, "0011000000"},
        {kStepEffects, false, "0001001010"},     {kStepIntegrated, false, "1000001011"},
        {kStepRiskPerArea, false, "0000101011"}, {kStepDistribution, false, "0000101011"},
        {kStepBay, false, "1000001100"},         {kStepBay, true, "1000001100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + (c.areaOpen ? " with an area" : ""));
        const StepView v = StepViewOf(c.step, c.areaOpen);
        std::string shown;
        // This list must keep the order of the digits in shown. Joining the flags into one string
        // lets a failure display all the differing controls at once.
        for (const bool b : {v.bay, v.areaPictures, v.back, v.table, v.map, v.intensityCharts,
                             v.charts, v.populationRisk, v.species, v.stepTable})
            shown += b ? '1' : '0';
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(RamStepsTest, SummariesOfStepsThreeToFive) {
    PredefinedSet f;
    const CasePair pair(f.definitions, f.Scenario("SCENHIGH"), f.Strategy("STRATCOM"));
    const core::RamResult& ram = pair.Analysed().Results().Ram;
    const StepSummary integrated = StepSummaryOf(ram, kStepIntegrated, 2);
    EXPECT_EQ(integrated.caption, "Whelk");
    EXPECT_EQ(integrated.firstTitle, "Survival");
    EXPECT_EQ(integrated.secondTitle, "Reproduction");
    EXPECT_TRUE(integrated.secondShown);
    EXPECT_EQ(integrated.areas[4], "E");
    // The summary is indexed by area and then column, so [1][1] is the reproduction of area B. The
    // 2 that leads the index on the right is the whelk.
    EXPECT_EQ(integrated.values[1][1], ram.IntegratedSurvivalReproduction[2][1][1]);
    const StepSummary risk = StepSummaryOf(ram, kStepRiskPerArea, 3);
    EXPECT_EQ(risk.caption, "Common heart-urchin");
    EXPECT_EQ(risk.firstTitle, "Pop. risk val.");
    // Steps 4 and 5 have one value per area. This flag is what leaves the second value column out
    // of dialog 1600 and its export.
    EXPECT_FALSE(risk.secondShown);
    EXPECT_EQ(risk.values[2][0], ram.PopulationRiskPerArea[3][2]);
    const StepSummary distribution = StepSummaryOf(ram, kStepDistribution, 0);
    EXPECT_EQ(distribution.firstTitle, "Distribution(%)");
    // Results hold the distribution as a fraction, and the summary turns it into a percentage: a
    // share of 0.25 would be listed as 25.
    EXPECT_EQ(distribution.values[0][0], 100 * ram.CurrentDistribution[0][0]);
}

// The map classes come from the exact values: class 0 for v <= 0, 4 for v >= 1, else
// trunc(5 v).
TEST(RamStepsTest, MapClassesOfStepsFourAndFive) {
    struct Case {
        int step;
        double value;  // population risk (step 4) or current distribution (step 5)
        int expectedClass;
    };
    // The classes run against the value in both steps: a risk of 1.2 falls in class 0 and one of
    // 0.5 in class 4. Since ColourIndex rises with its argument, StepMapOf has to hand over a
    // reversed scale. The rows at 1.0, 0.7 and 0.2 sit at or near a class limit and are the
    // likeliest to move if that arithmetic changes.
    const Case cases[] = {
        {kStepRiskPerArea, 1.2, 0},  {kStepRiskPerArea, 0.95, 1},     {kStepRiskPerArea, 0.85, 2},
        {kStepRiskPerArea, 0.75, 3}, {kStepRiskPerArea, 0.5, 4},      {kStepRiskPerArea, 1.0, 1},
        {kStepRiskPerArea, 0.7, 4},  {kStepRiskPerArea, 0.800010, 2}, {kStepDistribution, 0.9, 0},
        {kStepDistribution, 0.1, 4}, {kStepDistribution, 0.2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.step << ": " << c.value);
        core::RamResult ram{};
        // The same number goes into both result fields, as each step reads only its own. Species 1
        // and area 2 are used so that swapped indices would pick up a zero and fail.
        ram.PopulationRiskPerArea[1][2] = c.value;
        ram.CurrentDistribution[1][2] = c.value;
        const StepMap map = StepMapOf(ram, c.step, 1);
        EXPECT_EQ(maps::ColourIndex(map.values[2], 5), c.expectedClass);
    }
    core::RamResult ram{};
    ram.PopulationRiskPerArea[0][0] = std::nan("");
    // A risk that is not a number must reach the map as such and end up without a colour class,
    // instead of being drawn as one of the five.
    EXPECT_FALSE(maps::ColourIndex(StepMapOf(ram, kStepRiskPerArea, 0).values[0], 5));
    const StepMap risk = StepMapOf(ram, kStepRiskPerArea, 0);
    // Five colours are needed to match the five classes asked of ColourIndex. The steps use
    // different ramps, so the two maps cannot be mistaken for each other.
    EXPECT_EQ(risk.colours, *maps::RampA(5));
    EXPECT_EQ(risk.labels.front(), "0.0");
    EXPECT_EQ(risk.labels.back(), "2.0");
    const StepMap distribution = StepMapOf(ram, kStepDistribution, 0);
    EXPECT_EQ(distribution.colours, *maps::BlueRamp(5));
    // These are the texts that the demonstration's legend shows at the two ends of its scale,
    // including the leading spaces.
    EXPECT_EQ(distribution.labels.front(), "   0");
    EXPECT_EQ(distribution.labels.back(), " 100%");
}

// "HIGHCOM"'s heart-urchin in areas A and C: a risk of 0.800010, shown "0.8000",
// falls in class 2 from its exact value.
TEST(RamStepsTest, TheHeartUrchinOfHighcom) {
    PredefinedSet f;
    const CasePair pair(f.definitions, f.Scenario("SCENHIGH"), f.Strategy("STRATCOM"));
    // The figures below hold for this case alone, so the test stops here if the scenario and
    // strategy lead to another one.
    ASSERT_EQ(pair.Analysed().Name(), "HIGHCOM");
    const core::RamResult& ram = pair.Analysed().Results().Ram;
    const StepMap map = StepMapOf(ram, kStepRiskPerArea, 3);
    for (int a : {0, 2}) {
        SCOPED_TRACE(a);
        EXPECT_EQ(Shown(ram.PopulationRiskPerArea[3][a]), "0.8000");
        // The tolerance accepts just what rounds to 0.800010 at six decimals. That keeps the value
        // above a plain 0.8, a difference the four displayed decimals cannot show.
        EXPECT_NEAR(ram.PopulationRiskPerArea[3][a], 0.800010, 5e-7);
        EXPECT_EQ(maps::ColourIndex(map.values[static_cast<std::size_t>(a)], 5), 2);
    }
}

}  // namespace
}  // namespace ecoresults
