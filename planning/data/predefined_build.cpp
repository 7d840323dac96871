// The objects that exist before the user defines any.
#include <array>
#include <string_view>

#include "planning/data/planning_objects.h"
#include "planning/data/strategy_editing.h"

namespace planning {

namespace {

// Plain text keys for one case. The scenario and strategy names must match objects that
// BuildPredefined adds before it reaches the case loop.
struct PredefinedCase {
    std::string_view name;
    std::string_view scenario;
    std::string_view strategy;
};

// Each row pairs one scenario with one strategy; "EX1/CC2", for instance, runs EXAMPLE1 under
// BAUCC2. The CC0WET and CC0DRY scenarios have no row, so they exist without a case.
constexpr std::array<PredefinedCase, 7> kPredefinedCases = {{
    {"BASE", "BAUCC0", "AUTONOM"},
    {"AUT/CC2", "BAUCC2", "AUTONOM"},
    {"EX1/CC0", "BAUCC0", "EXAMPLE1"},
    {"EX1/CC2", "BAUCC2", "EXAMPLE1"},
    {"EX2/CC0", "BAUCC0", "EXAMPLE2"},
    {"AUT/SHRMP", "SHRMPCC0", "AUTONOM"},
    {"EX2/SHRMP", "SHRMPCC0", "EXAMPLE2"},
}};

}  // namespace

// Works from the bottom up: measure sets, then strategies that take a set, then scenarios, then
// cases that name a scenario and a strategy. Moving a stage ahead of the one it draws on would
// break the build.
void PlanningObjects::BuildPredefined() {
    // The assignment below replaces the whole object, the calculator pointer included, so that
    // pointer is kept aside and put back.
    CaseCalculator* const calculator = calculator_;
    *this = PlanningObjects();
    calculator_ = calculator;

    for (const std::string_view name :
         {kBaseMeasuresName, kLowMeasuresName, kHighMeasuresName, kUserMeasuresName}) {
        // The base and user sets match neither branch and keep the values their constructor gives
        // them.
        auto set = std::make_unique<WaterQualityMeasures>(name);
        if (name == kLowMeasuresName) {
            set->SetTreatmentLevel(kCollectorDrain, 2);
        } else if (name == kHighMeasuresName) {
            set->SetSectorShare(kSectorShrimpFarming, 0.05);
            set->SetTreatmentLevel(kMunicipalTreatment, 1);
        }
        AddMeasureSet(set);
    }

    calibrationParameters_ = CalibrationParameters();
    scenarioParameters_ = ScenarioParameters();

    auto autonom = std::make_unique<Strategy>("AUTONOM", "No measures", BaseMeasures());
    autonom->ApplyDefaultTrend();

    auto example1 =
        std::make_unique<Strategy>("EXAMPLE1", "Example set 1 of strategies", BaseMeasures());
    // SetCoastal writes option and parameter together, so the current parameter is passed back to
    // change the option alone.
    example1->SetCoastal(kCoastalAdapt, example1->Coastal().Parameter);
    example1->ApplyDefaultTrend();
    example1->SetMeasure(kMeasureDiversionCanal, true, 1);
    example1->SetMeasure(kMeasureMangroveSanctuary, true, 1);
    // Shifts come after ApplyDefaultTrend, which overwrites the entire table. Each move needs two
    // entries of opposite sign, because NetChange reads only the entries going into a land use:
    // mangrove gains the area here and shrimp loses it on the next line.
    example1->SetShift(kLandShrimp, kLandMangrove, kMangroveSanctuaryArea);
    example1->SetShift(kLandMangrove, kLandShrimp, -kMangroveSanctuaryArea);
    example1->SetShift(kLandResidential, kLandMangrove, 0);
    example1->SetShift(kLandMangrove, kLandResidential, 0);
    example1->SetWaterQuality(HighMeasures());
    example1->SetMeasure(kMeasureRegulator, true, 1);
    example1->SetMeasure(kMeasureReservoir, true, 80);

    auto example2 =
        std::make_unique<Strategy>("EXAMPLE2", "Example set 2 of strategies", BaseMeasures());
    example2->SetCoastal(kCoastalRetreat, example2->Coastal().Parameter);
    example2->ApplyDefaultTrend();
    // NetChange(kLandShrimp) counts this entry as +200, and the mirrored one gives agriculture
    // -200, leaving the total area unchanged.
    example2->SetShift(kLandAgriculture, kLandShrimp, 200);
    example2->SetShift(kLandShrimp, kLandAgriculture, -200);
    example2->SetMeasure(kMeasureCollectorDrain, true, 1);
    example2->SetWaterQuality(LowMeasures());
    example2->SetMeasure(kMeasureRegulator, true, 1);
    example2->SetMeasure(kMeasureSaltIntake, true, 1);

    for (auto* s : {&autonom, &example1, &example2}) {
        (*s)->SetPredefined(true);
        AddStrategy(*s);
    }

    // The climate level is turned into derived values at once, so the parameters must already be
    // reset here. With the default block, level 1.0 gives BAUCC2 the values 25, 10, 1.0, 0.8 and
    // 15.
    const ScenarioParameters& p = scenarioParameters_;
    auto bau0 = std::make_unique<Scenario>("BAUCC0", "");
    auto bau2 = std::make_unique<Scenario>("BAUCC2", "");
    bau2->SetClimateChange(1.0, {}, p);
    auto shrimp = std::make_unique<Scenario>("SHRMPCC0", "");
    (void)shrimp->SetShrimpPriceIncrease(2.0);
    auto wet = std::make_unique<Scenario>("CC0WET", "");
    wet->SetRainfall(1.0);
    auto dry = std::make_unique<Scenario>("CC0DRY", "");
    dry->SetRainfall(-1.0);
    for (auto* s : {&bau0, &bau2, &shrimp, &wet, &dry}) {
        (*s)->SetPredefined((*s)->Name() != "SHRMPCC0");
        AddScenario(*s);
    }

    for (const PredefinedCase& pc : kPredefinedCases) {
        // A null result is passed over without a report, so a case that can't be created is simply
        // absent.
        if (Case* c = CreateCase(pc.name, "", pc.scenario, pc.strategy))
            c->SetPredefined(true);
    }
}

}  // namespace planning
