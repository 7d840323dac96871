// The values the scenario and strategy dialogs edit: read from an object as the
// dialogs show it, and set on a new object by the one operation the dialogs call.
#include "ecology/model/object_definitions.h"

#include <gtest/gtest.h>

#include <functional>

#include "ecology/model/eco_definitions.h"

namespace ecology {
namespace {

// A definition carries percentages while the scenario stores fractions, so ApplyDefinition divides
// by 100 and DefinitionOf multiplies back. The sea level rise passes unscaled in both directions.
TEST(ScenarioDefinition, PercentagesShownAndStoredAsFractions) {
    EcoDefinitions d;
    d.CreatePredefinedSet();
    const ScenarioDefinition low = DefinitionOf(*d.FindScenario("SCENLOW"));
    EXPECT_DOUBLE_EQ(low.economyPercent, -0.5);
    EXPECT_DOUBLE_EQ(low.pollutionPercent, -1.5);
    EXPECT_EQ(low.trend, SpeciesTrend::Positive);
    EXPECT_DOUBLE_EQ(low.seaLevelRise, 0.5);

    EcoScenario s("NEW", "");
    // The definition is filled by position: economy, trend, pollution, sea level rise. 2.5 must
    // arrive as 0.025 and -4.0 as -0.04, while 0.7 stays 0.7; reordering the struct's fields would
    // break this initializer.
    ApplyDefinition(s, {2.5, SpeciesTrend::Negative, -4.0, 0.7});
    EXPECT_DOUBLE_EQ(s.Economy(), 0.025);
    EXPECT_EQ(s.SpeciesTrend(), SpeciesTrend::Negative);
    EXPECT_DOUBLE_EQ(s.Pollution(), -0.04);
    EXPECT_DOUBLE_EQ(s.SeaLevelRise(), 0.7);
}

// Every predefined strategy shown and saved again has the same measures.
TEST(StrategyDefinition, PredefinedStrategiesRoundTrip) {
    EcoDefinitions d;
    d.CreatePredefinedSet();
    for (const EcoStrategy& original : d.Strategies().Items()) {
        SCOPED_TRACE(original.Name());
        EcoStrategy copy("COPY", "");
        ApplyDefinition(copy, DefinitionOf(original));
        for (int i = 0; i < kMeasureCount; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(copy.MeasureActive(i), original.MeasureActive(i));
            // The value may go through a percentage and back to a fraction, which can change its
            // last bits, so the comparison allows a tiny difference instead of asking for
            // equality.
            EXPECT_NEAR(copy.MeasureValue(i), original.MeasureValue(i), 1e-15);
        }
    }
}

TEST(StrategyDefinition, HowShownStrategiesRead) {
    EcoDefinitions d;
    d.CreatePredefinedSet();
    const StrategyDefinition econ = DefinitionOf(*d.FindStrategy("ECONRETR"));
    // The box follows from the days: 300 is below 365, so the season counts as a restriction.
    EXPECT_TRUE(econ.fishingSeason);
    EXPECT_EQ(econ.fishingDays, 300);
    EXPECT_DOUBLE_EQ(econ.sandIncreasePercent, 50);
    EXPECT_EQ(econ.response, ResponseOption::Retreat);
    const StrategyDefinition base = DefinitionOf(*d.FindStrategy("BASE"));
    EXPECT_FALSE(base.fishingSeason);  // 365 days restrict nothing
    EXPECT_EQ(base.response, ResponseOption::Accommodate);
    // An inactive season reads as 0 days, a restricted one.
    EcoStrategy none("NONE", "");
    EXPECT_TRUE(DefinitionOf(none).fishingSeason);
    EXPECT_EQ(DefinitionOf(none).fishingDays, 0);
    EXPECT_EQ(DefinitionOf(none).response, ResponseOption::None);
}

// Each row makes one edit to a default definition and checks one measure of the strategy it is
// applied to. The response is a single choice in the definition but separate measures in the
// strategy, so choosing Protect must set kProtect and leave kAccommodate off.
TEST(StrategyDefinition, WhatEachControlSaves) {
    struct Case {
        const char* name;
        std::function<void(StrategyDefinition&)> edit;
        int measure;
        bool active;
        double value;
    };
    // An increase is saved as an active measure only when positive: 10 % gives 0.1, while -10 %
    // and 0 % give an inactive measure with value 0. Days differ at both ends: 0 saves as
    // inactive, but 365 saves as active with value 365, although such a season restricts nothing.
    const Case cases[] = {
        {"marine park", [](auto& s) { s.marinePark = true; }, kMarinePark, true, 1},
        {"fishing days", [](auto& s) { s.fishingDays = 120; }, kFishingSeason, true, 120},
        {"no fishing days", [](auto& s) { s.fishingDays = 0; }, kFishingSeason, false, 0},
        {"full season", [](auto& s) { s.fishingDays = 365; }, kFishingSeason, true, 365},
        {"sand +10 %", [](auto& s) { s.sandIncreasePercent = 10; }, kIncreaseSandExtraction, true,
         0.1},
        {"sand -10 % is inactive", [](auto& s) { s.sandIncreasePercent = -10; },
         kIncreaseSandExtraction, false, 0},
        {"tourism 0 % is inactive", [](auto& s) { s.tourismIncreasePercent = 0; }, kIncreaseTourism,
         false, 0},
        {"discharge 100 %", [](auto& s) { s.dischargeReductionPercent = 100; },
         kReduceIndustrialDischarge, true, 1},
        {"protect", [](auto& s) { s.response = ResponseOption::Protect; }, kProtect, true, 1},
        {"protect leaves accommodate", [](auto& s) { s.response = ResponseOption::Protect; },
         kAccommodate, false, 0},
        {"no response", [](auto& s) { s.response = ResponseOption::None; }, kRetreat, false, 0},
        {"surveillance", [](auto& s) { s.increasedSurveillance = true; }, kIncreasedSurveillance,
         true, 1},
        {"anti-fouling", [](auto& s) { s.antiFouling = true; }, kAntiFoulingAlternative, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The definition and the strategy are both new for each row, so no edit carries over into
        // the next.
        StrategyDefinition d;
        c.edit(d);
        EcoStrategy s("S", "");
        ApplyDefinition(s, d);
        EXPECT_EQ(s.MeasureActive(c.measure), c.active);
        EXPECT_DOUBLE_EQ(s.MeasureValue(c.measure), c.value);
    }
}

// The fishing-season box and its days field: ticking gives a season of 200 days,
// clearing no restriction, and a typed season ticks the box while it restricts.
TEST(StrategyDefinition, FishingSeasonBoxAndDays) {
    EXPECT_EQ(FishingDaysWhenTicked(true), 200);
    EXPECT_EQ(FishingDaysWhenTicked(false), 365);
    struct Row {
        double days;
        bool restricts;
    };
    // The limit is strict and works on the unrounded value: 364.5 still restricts, while 365 and
    // anything above does not. Zero days restricts as well.
    const Row rows[] = {{0, true},     {1, true},    {200, true},    {364, true},
                        {364.5, true}, {365, false}, {365.5, false}, {400, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.days);
        EXPECT_EQ(SeasonRestricts(r.days), r.restricts);
    }
    // The box must survive saving. Ticked gives 200 days, which is below 365 and reads back as
    // ticked; cleared gives 365, which reads back as cleared.
    for (const bool ticked : {true, false}) {
        SCOPED_TRACE(ticked);
        EXPECT_EQ(SeasonRestricts(FishingDaysWhenTicked(ticked)), ticked);
        StrategyDefinition d;
        d.fishingDays = FishingDaysWhenTicked(ticked);
        EcoStrategy s("S", "");
        ApplyDefinition(s, d);
        EXPECT_EQ(DefinitionOf(s).fishingSeason, ticked);
    }
}

TEST(StrategyDefinition, DischargeReductionLimit) {
    struct Row {
        double percent;
        bool within;
    };
    // Only the upper end is limited, and 100 itself is allowed: 100.01 is refused, while -10
    // passes this check.
    const Row rows[] = {{-10, true}, {0, true},       {99.99, true},
                        {100, true}, {100.01, false}, {250, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.percent);
        StrategyDefinition d;
        d.dischargeReductionPercent = r.percent;
        EXPECT_EQ(DischargeWithinLimit(d), r.within);
    }
}

}  // namespace
}  // namespace ecology
