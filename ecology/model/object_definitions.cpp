/*
 * Converts scenarios and strategies to the plain values the dialogs edit, and back again.
 * Fractions become percentages by a factor of 100, so a growth of 0.025 is shown as 2.5, while
 * sea-level rise passes through unscaled. Applying a definition overwrites the assumptions or
 * measures of an object but leaves its name, description and predefined flag alone.
 */
#include "ecology/model/object_definitions.h"

namespace ecology {

ScenarioDefinition DefinitionOf(const EcoScenario& s) {
    return {s.Economy() * 100.0, s.SpeciesTrend(), s.Pollution() * 100.0, s.SeaLevelRise()};
}

void ApplyDefinition(EcoScenario& s, const ScenarioDefinition& d) {
    s.SetSpeciesTrend(d.trend);
    s.SetEconomy(d.economyPercent / 100.0);
    s.SetPollution(d.pollutionPercent / 100.0);
    s.SetSeaLevelRise(d.seaLevelRise);
}

// The comparison is strict: 364 days restrict, 365 do not.
bool SeasonRestricts(double days) {
    return days < kFullFishingSeason;
}

double FishingDaysWhenTicked(bool ticked) {
    return ticked ? kTickedFishingSeason : kFullFishingSeason;
}

bool DischargeWithinLimit(const StrategyDefinition& d) {
    return d.dischargeReductionPercent <= kMaxDischargeReduction;
}

StrategyDefinition DefinitionOf(const EcoStrategy& s) {
    StrategyDefinition d;
    d.marinePark = s.MeasureActive(kMarinePark);
    // An inactive season reads as 0 days and so shows as restricting; applying 0 days makes it
    // inactive again.
    d.fishingDays = s.MeasureValue(kFishingSeason);
    d.fishingSeason = SeasonRestricts(d.fishingDays);
    d.reallocateFishingGrounds = s.MeasureActive(kReallocateFishingGrounds);
    d.changeShipRoute = s.MeasureActive(kChangeShipRoute);
    d.increasedSurveillance = s.MeasureActive(kIncreasedSurveillance);
    d.antiFouling = s.MeasureActive(kAntiFoulingAlternative);
    d.harbourSanitation = s.MeasureActive(kHarbourSanitation);
    d.bilgewaterCollection = s.MeasureActive(kBilgewaterCollection);
    d.reallocateSandExtraction = s.MeasureActive(kReallocateSandExtraction);
    d.sandIncreasePercent = s.MeasureValue(kIncreaseSandExtraction) * 100.0;
    d.dischargeReductionPercent = s.MeasureValue(kReduceIndustrialDischarge) * 100.0;
    d.tourismIncreasePercent = s.MeasureValue(kIncreaseTourism) * 100.0;
    const std::pair<int, ResponseOption> responses[] = {{kRetreat, ResponseOption::Retreat},
                                                        {kAccommodate, ResponseOption::Accommodate},
                                                        {kProtect, ResponseOption::Protect}};
    // With no response active, d.response keeps its default None.
    for (const auto& [measure, option] : responses) {
        if (s.MeasureActive(measure))
            d.response = option;
    }
    return d;
}

void ApplyDefinition(EcoStrategy& s, const StrategyDefinition& d) {
    // The value 1.0 is passed even for an unchecked box, because SetMeasure stores 0 for an
    // inactive measure.
    const auto check = [&s](int measure, bool on) { s.SetMeasure(measure, on, 1.0); };
    const auto percent = [&s](int measure, double value) {
        // For example, 25 becomes active with 0.25, while 0 or a negative percentage switches the
        // measure off.
        s.SetMeasure(measure, value > 0, value / 100.0);
    };
    check(kMarinePark, d.marinePark);
    // Only fishingDays counts here; the fishingSeason flag is not read, so a change of the box
    // must reach the days through FishingDaysWhenTicked.
    s.SetMeasure(kFishingSeason, d.fishingDays > 0, d.fishingDays);
    check(kReallocateFishingGrounds, d.reallocateFishingGrounds);
    check(kChangeShipRoute, d.changeShipRoute);
    check(kAntiFoulingAlternative, d.antiFouling);
    check(kIncreasedSurveillance, d.increasedSurveillance);
    check(kReallocateSandExtraction, d.reallocateSandExtraction);
    percent(kIncreaseSandExtraction, d.sandIncreasePercent);
    check(kHarbourSanitation, d.harbourSanitation);
    check(kBilgewaterCollection, d.bilgewaterCollection);
    percent(kReduceIndustrialDischarge, d.dischargeReductionPercent);
    percent(kIncreaseTourism, d.tourismIncreasePercent);
    // All three are written every time, so the response chosen earlier is switched off and at most
    // one stays active.
    check(kRetreat, d.response == ResponseOption::Retreat);
    check(kAccommodate, d.response == ResponseOption::Accommodate);
    check(kProtect, d.response == ResponseOption::Protect);
}

}  // namespace ecology
