/*
 * Tests the collection that owns measure sets, strategies, scenarios and cases, and the links
 * between them. The fixture builds the predefined set, and the tests then check its values, change
 * it by adding, removing or editing objects, and look at the effect on what refers to them. Cases
 * point to scenarios and strategies, and strategies point to measure sets, so removing a scenario
 * also removes its cases, while removing a strategy leaves its measure set. Parameter edits must
 * reach the derived scenario values and clear the results of the cases. Pointer comparisons are
 * used on purpose: they prove that the same object is shared, not an equal copy.
 */
#include "planning/data/planning_objects.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace planning {
namespace {

// Returns the names in the order of the collection, which the tests expect to be alphabetical and
// not the order of creation. Comparing the whole list thus checks both the members and their
// order.
std::vector<std::string> CaseNames(const PlanningObjects& p) {
    std::vector<std::string> names;
    for (const Case& c : p.Cases().Items())
        names.push_back(c.Name());
    return names;
}

// Reports success without setting results. That is enough for a case to count as calculated, so
// the tests can follow the flag without running a model.
struct NullCalculator : CaseCalculator {
    bool Calculate(Case&) override { return true; }
};

// The predefined set is built anew for each test, so a test may remove or edit objects without
// affecting the others.
struct Predefined : ::testing::Test {
    Predefined() { p.BuildPredefined(); }
    PlanningObjects p;
};

TEST_F(Predefined, CountsFlagsAndWellKnownObjects) {
    EXPECT_EQ(p.MeasureSets().Count(), 4);
    EXPECT_EQ(p.Strategies().Count(), 3);
    EXPECT_EQ(p.Scenarios().Count(), 5);
    EXPECT_EQ(p.Cases().Count(), 7);
    for (const Strategy& s : p.Strategies().Items())
        EXPECT_TRUE(s.Predefined()) << s.Name();
    // SHRMPCC0 is the one scenario without the predefined flag, which is why it can be removed,
    // although the cases that use it do carry the flag.
    for (const Scenario& s : p.Scenarios().Items())
        EXPECT_EQ(s.Predefined(), s.Name() != "SHRMPCC0") << s.Name();
    for (const Case& c : p.Cases().Items()) {
        EXPECT_TRUE(c.Predefined()) << c.Name();
        EXPECT_FALSE(c.Calculated()) << c.Name();
        // The measures of a case are those of its strategy, so a case needs no link of its own to
        // a measure set.
        EXPECT_EQ(c.Measures(), c.StrategyRef()->WaterQuality()) << c.Name();
    }
    EXPECT_EQ(CaseNames(p), (std::vector<std::string>{"AUT/CC2", "AUT/SHRMP", "BASE", "EX1/CC0",
                                                      "EX1/CC2", "EX2/CC0", "EX2/SHRMP"}));

    // The well-known objects are dereferenced below, so a null pointer has to end the test here.
    ASSERT_TRUE(p.BaseScenario() && p.BaseMeasures() && p.LowMeasures() && p.HighMeasures() &&
                p.UserMeasures() && p.AutonomousStrategy() && p.BaseCase());
    EXPECT_EQ(p.BaseCase()->ScenarioRef(), p.BaseScenario());
    EXPECT_EQ(p.BaseCase()->StrategyRef(), p.AutonomousStrategy());
    // Names are matched without regard to case, and both scenario and strategy must fit. BAUCC2
    // with EXAMPLE2 gives null because no predefined case joins these two, although both exist.
    EXPECT_EQ(p.FindCaseFor("baucc2", "example1"), p.FindCase("EX1/CC2"));
    EXPECT_EQ(p.FindCaseFor("BAUCC2", "EXAMPLE2"), nullptr);
}

TEST_F(Predefined, ObjectSettings) {
    EXPECT_EQ(p.LowMeasures()->TreatmentLevel(kCollectorDrain), 2);
    EXPECT_EQ(p.HighMeasures()->SectorShare(kSectorShrimpFarming), 0.05);
    EXPECT_EQ(p.HighMeasures()->TreatmentLevel(kMunicipalTreatment), 1);

    const Strategy& autonom = *p.AutonomousStrategy();
    EXPECT_EQ(autonom.Description(), "No measures");
    EXPECT_EQ(autonom.WaterQuality(), p.BaseMeasures());
    EXPECT_EQ(autonom.LandUseShift(), kDefaultLandUseTrend);

    const Strategy& ex1 = *p.FindStrategy("EXAMPLE1");
    EXPECT_EQ(ex1.Coastal().Option, kCoastalAdapt);
    EXPECT_EQ(ex1.WaterQuality(), p.HighMeasures());
    EXPECT_EQ(ex1.GetMeasure(kMeasureReservoir), (MeasureSwitch{true, 80}));
    for (const int slot : {kMeasureDiversionCanal, kMeasureMangroveSanctuary, kMeasureRegulator})
        EXPECT_EQ(ex1.GetMeasure(slot), (MeasureSwitch{true, 1})) << slot;
    EXPECT_FALSE(ex1.MeasureActive(kMeasureFloodProtection));
    // A conversion shows in the table twice with opposite signs: 20 from one side of the pair is
    // -20 from the other. Code that changes one cell must change its mirror cell too.
    EXPECT_EQ(ex1.GetShift(kLandShrimp, kLandMangrove), 20.0);
    EXPECT_EQ(ex1.GetShift(kLandMangrove, kLandShrimp), -20.0);
    EXPECT_EQ(ex1.GetShift(kLandResidential, kLandMangrove), 0.0);
    EXPECT_EQ(ex1.GetShift(kLandMangrove, kLandResidential), 0.0);

    const Strategy& ex2 = *p.FindStrategy("EXAMPLE2");
    EXPECT_EQ(ex2.Coastal().Option, kCoastalRetreat);
    EXPECT_EQ(ex2.WaterQuality(), p.LowMeasures());
    EXPECT_EQ(ex2.GetShift(kLandAgriculture, kLandShrimp), 200.0);
    EXPECT_EQ(ex2.GetShift(kLandShrimp, kLandAgriculture), -200.0);
    for (const int slot : {kMeasureCollectorDrain, kMeasureRegulator, kMeasureSaltIntake})
        EXPECT_TRUE(ex2.MeasureActive(slot)) << slot;
    EXPECT_FALSE(ex2.MeasureActive(kMeasureReservoir));

    EXPECT_EQ(p.FindScenario("BAUCC2")->ClimateLabel(), "High change");
    EXPECT_EQ(p.FindScenario("BAUCC2")->ClimateDerived()[2], 1.0);
    EXPECT_EQ(p.FindScenario("SHRMPCC0")->ShrimpPriceIncrease(), 2.0);
    EXPECT_EQ(p.FindScenario("CC0WET")->RainfallLabel(), "Wet");
    EXPECT_EQ(p.FindScenario("CC0DRY")->RainfallLabel(), "Dry");
}

// Compares the objects with literal tables, so a change to a predefined value has to be made here
// as well. The rows list just what differs between objects; values common to them are written in
// the loops.
TEST_F(Predefined, EveryObjectHoldsItsDocumentedValues) {
    struct ScenarioRow {
        const char* name;
        double shrimpPrice;
        double climate;
        const char* climateLabel;
        double rainfall;
        const char* rainfallLabel;
    };
    const ScenarioRow scenarios[] = {
        {"BAUCC0", 0.0, -1.0, "No change", 0.0, "Average"},
        {"BAUCC2", 0.0, 1.0, "High change", 0.0, "Average"},
        {"SHRMPCC0", 2.0, -1.0, "No change", 0.0, "Average"},
        {"CC0WET", 0.0, -1.0, "No change", 1.0, "Wet"},
        {"CC0DRY", 0.0, -1.0, "No change", -1.0, "Dry"},
    };
    for (const ScenarioRow& row : scenarios) {
        SCOPED_TRACE(row.name);
        const Scenario* s = p.FindScenario(row.name);
        // A missing object ends the whole test, not just this row, because the checks below
        // dereference the pointer. The trace names the row that failed.
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Description(), "");
        EXPECT_EQ(s->PopulationGrowth(), 2.0);
        EXPECT_EQ(s->ShrimpPriceIncrease(), row.shrimpPrice);
        EXPECT_EQ(s->ClimateChange(), row.climate);
        EXPECT_EQ(s->ClimateLabel(), row.climateLabel);
        EXPECT_EQ(s->Rainfall(), row.rainfall);
        EXPECT_EQ(s->RainfallLabel(), row.rainfallLabel);
        EXPECT_EQ(s->TectonicLift(), 0.0);
        EXPECT_EQ(s->TectonicLabel(), "None");
        EXPECT_EQ(s->SandTransport(), 0.0);
        EXPECT_EQ(s->SandTransportLabel(), "No change");
    }

    struct StrategyRow {
        const char* name;
        const char* description;
        std::uint8_t coastal;
        const char* measureSet;
        std::array<double, kMeasureSlotCount> measures;  // Value of each slot; 0 = inactive
    };
    const StrategyRow strategies[] = {
        {"AUTONOM", "No measures", kCoastalRetreat, "~{Base}", {0, 0, 0, 0, 0, 0, 0, 0}},
        {"EXAMPLE1",
         "Example set 1 of strategies",
         kCoastalAdapt,
         "~{High}",
         {1, 0, 0, 80, 1, 1, 0, 0}},
        {"EXAMPLE2",
         "Example set 2 of strategies",
         kCoastalRetreat,
         "~{Low}",
         {0, 1, 1, 0, 1, 0, 0, 0}},
    };
    for (const StrategyRow& row : strategies) {
        SCOPED_TRACE(row.name);
        const Strategy* s = p.FindStrategy(row.name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Description(), row.description);
        // The coastal protection block carries the name of its strategy as its first field, so the
        // expected block is built from the row's name.
        EXPECT_EQ(s->Coastal(), (CoastalProtection{row.name, row.coastal, 0.001}));
        EXPECT_EQ(s->WaterQuality(), p.FindMeasureSet(row.measureSet));
        for (int slot = 0; slot < kMeasureSlotCount; ++slot) {
            const double value = row.measures[static_cast<std::size_t>(slot)];
            // The switch is derived from the value: 80 in slot 3 of EXAMPLE1 expects {true, 80},
            // and 0 expects {false, 0}. An inactive slot must therefore hold 0 and not a leftover
            // value.
            EXPECT_EQ(s->GetMeasure(slot), (MeasureSwitch{value != 0.0, value})) << slot;
        }
        EXPECT_EQ(s->IrrigatedWet(), 20.0);
        EXPECT_EQ(s->IrrigatedDry(), 2.0);
        EXPECT_EQ(s->DredgingPeriod(), 0);
        EXPECT_EQ(s->Economic(), EconomicMeasures{});
    }
    // The land-use shifts: the default trend with the strategy's own conversions.
    LandUseTable ex1 = kDefaultLandUseTrend;
    ex1[kLandShrimp][kLandMangrove] = 20;
    ex1[kLandMangrove][kLandShrimp] = -20;
    // EXAMPLE1 also sets this pair to zero in both directions, where the other cells keep the
    // default trend.
    ex1[kLandResidential][kLandMangrove] = ex1[kLandMangrove][kLandResidential] = 0;
    // Comparing whole tables also catches a change to a cell that the strategy should have left at
    // the default trend.
    EXPECT_EQ(p.FindStrategy("EXAMPLE1")->LandUseShift(), ex1);
    LandUseTable ex2 = kDefaultLandUseTrend;
    ex2[kLandAgriculture][kLandShrimp] = 200;
    ex2[kLandShrimp][kLandAgriculture] = -200;
    EXPECT_EQ(p.FindStrategy("EXAMPLE2")->LandUseShift(), ex2);

    struct SetRow {
        const char* name;
        double shrimpShare;
        std::int16_t municipal;
        std::int16_t drain;
    };
    for (const SetRow& row : {SetRow{"~{Base}", 0, 0, 0}, SetRow{"~{Low}", 0, 0, 2},
                              SetRow{"~{High}", 0.05, 1, 0}, SetRow{"~{User}", 0, 0, 0}}) {
        SCOPED_TRACE(row.name);
        const WaterQualityMeasures* m = p.FindMeasureSet(row.name);
        ASSERT_NE(m, nullptr);
        for (int sector = 0; sector < kSectorCount; ++sector) {
            // The shrimp farming sector is the only one that may have a share; in ~{High} it is
            // 0.05, and the other sectors must stay at 0 in the four sets.
            EXPECT_EQ(m->SectorShare(sector), sector == kSectorShrimpFarming ? row.shrimpShare : 0)
                << sector;
        }
        EXPECT_EQ(m->TreatmentLevel(kMunicipalTreatment), row.municipal);
        EXPECT_EQ(m->TreatmentLevel(kTreatmentOption), 1);
        EXPECT_EQ(m->TreatmentLevel(kCollectorDrain), row.drain);
    }

    // Cases: name, scenario, strategy.
    const char* const cases[][3] = {
        {"BASE", "BAUCC0", "AUTONOM"},         {"AUT/CC2", "BAUCC2", "AUTONOM"},
        {"EX1/CC0", "BAUCC0", "EXAMPLE1"},     {"EX1/CC2", "BAUCC2", "EXAMPLE1"},
        {"EX2/CC0", "BAUCC0", "EXAMPLE2"},     {"AUT/SHRMP", "SHRMPCC0", "AUTONOM"},
        {"EX2/SHRMP", "SHRMPCC0", "EXAMPLE2"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row[0]);
        const Case* c = p.FindCase(row[0]);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->ScenarioRef(), p.FindScenario(row[1]));
        EXPECT_EQ(c->StrategyRef(), p.FindStrategy(row[2]));
        // Building the set calculates nothing, so the stored results are still zeros.
        EXPECT_EQ(c->StoredResults(), CaseResults{});
    }
}

TEST_F(Predefined, OnlyShrimpScenarioIsRemovableAndTakesItsCases) {
    for (const char* name : {"BAUCC0", "BAUCC2", "CC0WET", "CC0DRY"})
        EXPECT_FALSE(p.RemoveScenario(name)) << name;
    for (const char* name : {"AUTONOM", "EXAMPLE1", "EXAMPLE2"})
        EXPECT_FALSE(p.RemoveStrategy(name)) << name;
    EXPECT_FALSE(p.RemoveCase("BASE"));
    // An unknown name gives the same false as a protected object, so the return value does not
    // tell the two apart.
    EXPECT_FALSE(p.RemoveScenario("unknown"));

    // The lower-case name finds the scenario. Its cases AUT/SHRMP and EX2/SHRMP go with it,
    // leaving 7 - 2 = 5, so no case is left pointing to a removed scenario.
    EXPECT_TRUE(p.RemoveScenario("shrmpcc0"));
    EXPECT_EQ(p.FindScenario("SHRMPCC0"), nullptr);
    EXPECT_EQ(p.FirstCaseWithScenario("SHRMPCC0"), nullptr);
    EXPECT_EQ(p.Cases().Count(), 5);
}

TEST_F(Predefined, RebuildResetsParametersAndKeepsTheCalculator) {
    NullCalculator calculator;
    p.SetCalculator(&calculator);
    // Parameters are changed and a scenario is removed first, so that the checks after the rebuild
    // show a real reset. A count of 5 proves that the rebuild restores SHRMPCC0 and does not add
    // to the objects already there.
    p.ScenarioParams().SeaLevelHigh = 9.0;
    p.CalibrationParams().MarineShare = 0.9;
    ASSERT_TRUE(p.RemoveScenario("SHRMPCC0"));
    p.BuildPredefined();
    EXPECT_EQ(p.ScenarioParams(), ScenarioParameters{});
    EXPECT_EQ(p.CalibrationParams(), CalibrationParameters{});
    EXPECT_EQ(p.Scenarios().Count(), 5);
    EXPECT_EQ(p.Calculator(), &calculator);
    // The rebuild makes new cases, and these must receive the calculator too; without it their
    // results would stay at zero when read.
    for (const Case& c : p.Cases().Items())
        EXPECT_EQ(c.Calculator(), &calculator) << c.Name();
}

TEST_F(Predefined, AddRejectsTakenAndAbsentNames) {
    // The add methods take the owning pointer by reference and empty it only on success. After a
    // rejection the caller still has the object and can rename it and try again.
    auto dup = std::make_unique<Strategy>("autonom", "", p.BaseMeasures());
    EXPECT_FALSE(p.AddStrategy(dup));
    EXPECT_TRUE(dup) << "the caller keeps a rejected object";
    auto unnamed = std::make_unique<Scenario>("", "");
    EXPECT_FALSE(p.AddScenario(unnamed));
    auto takenScenario = std::make_unique<Scenario>("baucc0", "");
    EXPECT_FALSE(p.AddScenario(takenScenario));
    EXPECT_TRUE(takenScenario);
    EXPECT_EQ(p.Scenarios().Count(), 5);
    auto set = std::make_unique<WaterQualityMeasures>("~{base}");
    EXPECT_FALSE(p.AddMeasureSet(set));
    EXPECT_EQ(p.Strategies().Count(), 3);

    EXPECT_EQ(p.CreateCase("base", "", "BAUCC0", "AUTONOM"), nullptr) << "name taken";
    EXPECT_EQ(p.CreateCase("NEW", "", "nope", "AUTONOM"), nullptr) << "unknown scenario";
    EXPECT_EQ(p.CreateCase("NEW", "", "BAUCC0", "nope"), nullptr) << "unknown strategy";
    EXPECT_EQ(p.CreateCase("", "", "BAUCC0", "AUTONOM"), nullptr) << "no name";
    // The lookups ignore case, but the new case reports the spelling of the objects it found, not
    // that of the arguments.
    Case* c = p.CreateCase("NEW", "", "cc0wet", "example2");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ScenarioName(), "CC0WET") << "names come from the bound objects";
    EXPECT_EQ(c->Measures(), p.LowMeasures());
}

TEST_F(Predefined, RemoveCasesWithStrategyAndScenario) {
    // EX2/CC0 and EX2/SHRMP go, leaving 5 of 7. Removing the cases of BAUCC0 then takes BASE and
    // EX1/CC0, leaving 3. The scenario and strategy themselves are not touched by these calls.
    p.RemoveCasesWithStrategy("Example2");
    EXPECT_EQ(p.FirstCaseWithStrategy("EXAMPLE2"), nullptr);
    EXPECT_EQ(p.Cases().Count(), 5);
    p.RemoveCasesWithScenario("BAUCC0");
    EXPECT_EQ(CaseNames(p), (std::vector<std::string>{"AUT/CC2", "AUT/SHRMP", "EX1/CC2"}));
    EXPECT_EQ(p.BaseCase(), nullptr) << "a removed well-known object is not referred to";
}

TEST_F(Predefined, ClearAndRefreshAll) {
    NullCalculator calculator;
    p.SetCalculator(&calculator);
    for (Case& c : p.Cases().Items())
        c.GetResults();
    p.ClearAllCalculated();
    for (const Case& c : p.Cases().Items())
        EXPECT_FALSE(c.Calculated());
    // Only BASE is calculated again before the refresh. RefreshAllCases must recalculate it and
    // leave the other six uncalculated, so it does not start a calculation nobody asked for.
    p.BaseCase()->GetResults();
    p.RefreshAllCases();
    for (const Case& c : p.Cases().Items())
        EXPECT_EQ(c.Calculated(), &c == p.BaseCase()) << "only the calculated one: " << c.Name();
}

// Each part of the parameter block a "Set" dialog edits: the new block is stored, every
// scenario's climate values follow it and no case keeps results computed with the old one.
TEST_F(Predefined, SettingScenarioParametersClearsResultsAndDerivesClimateAgain) {
    struct Edit {
        const char* what;
        void (*apply)(ScenarioParameters&);
    };
    const Edit edits[] = {
        {"sea level rise", [](ScenarioParameters& q) { q.SeaLevelLow = 0.5, q.SeaLevelHigh = 2; }},
        {"tectonic lift",
         [](ScenarioParameters& q) { q.TectonicModerate = 0.4, q.TectonicHigh = 1.5; }},
        {"sand transport",
         [](ScenarioParameters& q) {
             q.WaveDirectionHigh = 330;
             q.GrainSizeHigh[3] = 1.7;
         }},
    };
    NullCalculator calculator;
    p.SetCalculator(&calculator);
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        // The cases are calculated before each edit; otherwise the check that their results were
        // cleared would pass without proving anything.
        for (Case& c : p.Cases().Items())
            c.GetResults();
        // The copy starts from the current block, so the edits add up over the loop: the sea
        // levels set by the first one still hold in the last.
        ScenarioParameters edited = p.ScenarioParams();
        e.apply(edited);
        p.SetScenarioParameters(edited);
        EXPECT_EQ(p.ScenarioParams(), edited);
        for (const Case& c : p.Cases().Items())
            EXPECT_FALSE(c.Calculated()) << c.Name();
        for (const Scenario& s : p.Scenarios().Items()) {
            // Outside 0 to 1 there is nothing to interpolate, so scenarios with the value -1 are
            // skipped. Of the predefined ones only BAUCC2 is checked here.
            if (s.ClimateChange() < 0 || s.ClimateChange() > 1)
                continue;
            EXPECT_EQ(
                s.ClimateDerived()[2],
                edited.SeaLevelLow + s.ClimateChange() * (edited.SeaLevelHigh - edited.SeaLevelLow))
                << s.Name();
        }
    }
    // With the edited levels 0.5 and 2, the value 1 gives 0.5 + 1 * (2 - 0.5) = 2. The label
    // depends on the climate value alone and stays.
    EXPECT_EQ(p.FindScenario("BAUCC2")->ClimateDerived()[2], 2.0);
    EXPECT_EQ(p.FindScenario("BAUCC2")->ClimateLabel(), "High change");
}

TEST_F(Predefined, SavingAnEditedStrategyAddsOrReusesItsMeasureSet) {
    // A new name: the set joins the collection.
    StrategyWorkingCopy copy = Strategy::CreateCopy(*p.FindStrategy("EXAMPLE1"));
    copy.strategy->SetName("MINE");
    copy.measures->SetName("MINE");
    // The plain pointer is taken before ownership moves into the collection, so that later checks
    // can recognise this very object.
    WaterQualityMeasures* set = copy.measures.get();
    ASSERT_TRUE(p.AddStrategyWithMeasures(copy.strategy, copy.measures));
    EXPECT_EQ(p.FindMeasureSet("MINE"), set);
    EXPECT_EQ(p.FindStrategy("MINE")->WaterQuality(), set);

    // The strategy is removed; its set stays and a later strategy of that name reuses it
    // with the new settings.
    ASSERT_TRUE(p.RemoveStrategy("MINE"));
    EXPECT_EQ(p.FindMeasureSet("MINE"), set);
    StrategyWorkingCopy again = Strategy::CreateCopy(*p.AutonomousStrategy());
    again.strategy->SetName("mine");
    again.measures->SetName("mine");
    again.measures->SetTreatmentLevel(kCollectorDrain, 2);
    ASSERT_TRUE(p.AddStrategyWithMeasures(again.strategy, again.measures));
    // The same pointer means that the set was overwritten in place. The drain level becomes 2, and
    // the municipal level, 1 in the measures of EXAMPLE1, becomes 0 as in the copy of AUTONOM, so
    // the whole content is replaced.
    EXPECT_EQ(p.FindStrategy("MINE")->WaterQuality(), set);
    EXPECT_EQ(set->TreatmentLevel(kCollectorDrain), 2);
    EXPECT_EQ(set->TreatmentLevel(kMunicipalTreatment), 0);

    // A set in use by another strategy is never changed.
    StrategyWorkingCopy clash = Strategy::CreateCopy(*p.AutonomousStrategy());
    // EXAMPLE1 uses ~{High}, so the new strategy is bound to that set and its own edited measures
    // are not taken over. The municipal level stays 1, although the copy made from AUTONOM has 0.
    clash.strategy->SetName("~{High}");
    clash.measures->SetName("~{High}");
    ASSERT_TRUE(p.AddStrategyWithMeasures(clash.strategy, clash.measures));
    EXPECT_EQ(p.HighMeasures()->TreatmentLevel(kMunicipalTreatment), 1);
    EXPECT_EQ(p.FindStrategy("~{High}")->WaterQuality(), p.HighMeasures());
}

}  // namespace
}  // namespace planning
