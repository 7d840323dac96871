/*
 * Exercises the editing of strategies through working copies, each a strategy together with a
 * water-quality measure set of its own. Settings are read into a choice struct, changed there and
 * applied back, which writes to the strategy, its set or both and enforces the rules between
 * measures. Saving moves the pair into the planning objects under a new name and empties the copy;
 * a refused name leaves it as it was. The land-use tests work on a plain table of shifts and need
 * no strategy.
 */
#include "planning/data/strategy_editing.h"

#include <gtest/gtest.h>

#include "planning/data/planning_objects.h"
#include "planning/data/strategy_markers.h"

namespace planning {
namespace {

struct StrategyEditing : ::testing::Test {
    StrategyEditing() { p.BuildPredefined(); }
    // A working copy of a predefined strategy, as the strategy dialog makes it.
    StrategyWorkingCopy CopyOf(std::string_view name) {
        // The lookup is dereferenced without a check, so the name must belong to a strategy that p
        // already holds.
        return Strategy::CreateCopy(*p.FindStrategy(name));
    }
    PlanningObjects p;
};

TEST_F(StrategyEditing, MarkersOfThePredefinedStrategies) {
    const struct {
        const char* strategy;
        std::vector<int> shown;
    } cases[] = {
        {"AUTONOM", {107, 114, 119, 121, 122, 126, 130}},
        // Shrimp's net change is 0 with the sanctuary: neither 107 nor 124.
        {"EXAMPLE1", {111, 112, 113, 114, 116, 120, 121, 122, 125, 130, 132}},
        {"EXAMPLE2", {107, 114, 119, 121, 122, 126, 127, 130, 131}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strategy);
        // Whole vectors are compared, so the order of the markers counts as well as their
        // presence.
        EXPECT_EQ(ShownMarkers(*p.FindStrategy(c.strategy)), c.shown);
    }
}

TEST_F(StrategyEditing, MarkersFollowEachMeasure) {
    const struct {
        const char* what;
        void (*edit)(Strategy&);
        std::vector<int> added;
        // These must be absent after the edit, whether or not they were shown before it. Markers
        // in added, by contrast, must be new, because the size check below counts each of them as
        // an increase.
        std::vector<int> gone;
    } cases[] = {
        {"collector drain level 1",
         [](Strategy& s) {
             ApplyEnvironment(s, {false, CollectorDrainChoice::Drain, 0, 0, 0, 0});
         },
         {109},
         {127}},
        {"drain with treatment, municipal 2, three shares",
         [](Strategy& s) {
             ApplyEnvironment(s, {false, CollectorDrainChoice::DrainWithTreatment, 2, 1, 2, 3});
         },
         {108, 117, 118, 120, 127},
         {109, 112}},
        {"regulator with salt intake, reservoir, new residential area",
         [](Strategy& s) {
             // The measures are set one by one here, not through ApplyPublicWorks, which drops
             // salt intake and reservoir when the regulator is off. The row therefore switches the
             // regulator on itself.
             s.SetMeasure(kMeasureRegulator, true, 1);
             s.SetMeasure(kMeasureSaltIntake, true, 1);
             s.SetMeasure(kMeasureReservoir, true, 80);
             s.SetMeasure(kMeasureNewResidentialArea, true, 1);
         },
         {128, 131, 132},
         {111}},
        {"protect", [](Strategy& s) { s.SetCoastal(kCoastalProtect, 0.001); }, {115}, {119}},
        {"no land-use change",
         [](Strategy& s) {
             // The empty table sets all shifts to zero, which removes six of the seven markers of
             // AUTONOM and leaves 119.
             ApplyLandUse(s, {LandUseTable{}, 20, 2});
         },
         {},
         {107, 114, 121, 122, 126, 130}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row edits a fresh copy, so no edit carries over into the next row.
        StrategyWorkingCopy copy = CopyOf("AUTONOM");
        const std::vector<int> before = ShownMarkers(*copy.strategy);
        c.edit(*copy.strategy);
        const std::vector<int> after = ShownMarkers(*copy.strategy);
        for (const int m : c.added)
            EXPECT_NE(std::find(after.begin(), after.end(), m), after.end()) << m;
        for (const int m : c.gone)
            EXPECT_EQ(std::find(after.begin(), after.end(), m), after.end()) << m;
        // The size check catches markers that appear or vanish without being listed. Only gone
        // markers that were shown before reduce the count: for "protect" 7 + 1 - 1 = 7, while for
        // "collector drain level 1" marker 127 was not there to lose, giving 7 + 1 - 0 = 8.
        EXPECT_EQ(
            after.size(),
            before.size() + c.added.size() -
                static_cast<std::size_t>(std::count_if(c.gone.begin(), c.gone.end(), [&](int m) {
                    return std::find(before.begin(), before.end(), m) != before.end();
                })));
    }
}

TEST_F(StrategyEditing, SanctuaryChangesFourLandUseEntriesAndBack) {
    StrategyWorkingCopy copy = CopyOf("AUTONOM");
    Strategy& s = *copy.strategy;
    s.SetShift(kLandAgriculture, kLandShrimp, 7);  // not one of the four
    // With the sanctuary, 20 goes from shrimp to mangrove and nothing moves between residential
    // and mangrove. Every shift is held twice with opposite signs, so both entries of a pair have
    // to change together.
    SetMangroveSanctuaryShifts(s, true);
    EXPECT_EQ(s.GetShift(kLandShrimp, kLandMangrove), 20.0);
    EXPECT_EQ(s.GetShift(kLandMangrove, kLandShrimp), -20.0);
    EXPECT_EQ(s.GetShift(kLandResidential, kLandMangrove), 0.0);
    EXPECT_EQ(s.GetShift(kLandMangrove, kLandResidential), 0.0);
    EXPECT_EQ(s.GetShift(kLandAgriculture, kLandShrimp), 7.0);
    // Without it, mangrove loses 10 to shrimp and 10 to residential land, and the opposite entries
    // hold -10.
    SetMangroveSanctuaryShifts(s, false);
    EXPECT_EQ(s.GetShift(kLandShrimp, kLandMangrove), -10.0);
    EXPECT_EQ(s.GetShift(kLandMangrove, kLandShrimp), 10.0);
    EXPECT_EQ(s.GetShift(kLandResidential, kLandMangrove), -10.0);
    EXPECT_EQ(s.GetShift(kLandMangrove, kLandResidential), 10.0);
    EXPECT_EQ(s.GetShift(kLandAgriculture, kLandShrimp), 7.0);
}

TEST_F(StrategyEditing, EnvironmentReadsAndWritesTheStrategyAndItsSet) {
    StrategyWorkingCopy copy = CopyOf("EXAMPLE2");
    const EnvironmentChoice read = EnvironmentOf(*copy.strategy);
    EXPECT_EQ(read.collectorDrain, CollectorDrainChoice::DrainWithTreatment);  // level 2
    EXPECT_FALSE(read.mangroveSanctuary);

    // One drain choice is held in two places: the switch in the strategy and the treatment level
    // in its measure set. Drain and DrainWithTreatment share the same switch and differ only in
    // level 1 or 2, so reading the choice back needs both.
    const struct {
        CollectorDrainChoice drain;
        bool active;
        int level;
    } drains[] = {{CollectorDrainChoice::None, false, 0},
                  {CollectorDrainChoice::Drain, true, 1},
                  {CollectorDrainChoice::DrainWithTreatment, true, 2}};
    for (const auto& d : drains) {
        SCOPED_TRACE(static_cast<int>(d.drain));
        EnvironmentChoice c = read;
        c.collectorDrain = d.drain;
        // The columns for the drain also drive the sanctuary and the municipal level, so each row
        // varies these fields too.
        c.mangroveSanctuary = d.active;
        c.municipalTreatment = d.level;
        c.shrimpFarmingPercent = 12.5;
        ApplyEnvironment(*copy.strategy, c);
        EXPECT_EQ(copy.strategy->GetMeasure(kMeasureCollectorDrain),
                  (MeasureSwitch{d.active, d.active ? 1.0 : 0.0}));
        EXPECT_EQ(copy.strategy->MeasureActive(kMeasureMangroveSanctuary), d.active);
        EXPECT_EQ(copy.measures->TreatmentLevel(kCollectorDrain), d.level);
        EXPECT_EQ(copy.measures->TreatmentLevel(kMunicipalTreatment), d.level);
        // The choice holds per cent and the set holds a fraction: 12.5 becomes 0.125.
        EXPECT_DOUBLE_EQ(copy.measures->SectorShare(kSectorShrimpFarming), 0.125);
        EXPECT_EQ(EnvironmentOf(*copy.strategy).collectorDrain, d.drain);
    }
}

TEST_F(StrategyEditing, UnchangedValuesKeepTheirExactValue) {
    StrategyWorkingCopy copy = CopyOf("AUTONOM");
    Strategy& s = *copy.strategy;
    // Values that a round trip through per cent or decades would change.
    copy.measures->SetSectorShare(kSectorPortAndTransport, 0.123456789);
    copy.measures->SetSectorShare(kSectorGeneralIndustry, 0.07);
    // 25 years is two and a half decades, which a whole number of decades cannot express.
    s.SetDredgingPeriod(25);
    // The regulator has to be on, or ApplyPublicWorks would clear the reservoir and its value with
    // it.
    s.SetMeasure(kMeasureRegulator, true, 1);
    s.SetMeasure(kMeasureReservoir, true, 81.234);
    ApplyEnvironment(s, EnvironmentOf(s));
    ApplyPublicWorks(s, PublicWorksOf(s));
    // Exact comparison is intended: even a difference in the last bit would mean that an untouched
    // field was written back.
    EXPECT_EQ(copy.measures->SectorShare(kSectorPortAndTransport), 0.123456789);
    EXPECT_EQ(copy.measures->SectorShare(kSectorGeneralIndustry), 0.07);
    EXPECT_EQ(s.DredgingPeriod(), 25);
    EXPECT_EQ(s.MeasureValue(kMeasureReservoir), 81.234);

    // A field that did change is written: 3 decades replace the 25 years with 30.
    PublicWorksChoice changed = PublicWorksOf(s);
    changed.dredgingDecades = 3;
    ApplyPublicWorks(s, changed);
    EXPECT_EQ(s.DredgingPeriod(), 30);
}

TEST_F(StrategyEditing, PublicWorksRules) {
    StrategyWorkingCopy copy = CopyOf("EXAMPLE1");
    Strategy& s = *copy.strategy;
    PublicWorksChoice c = PublicWorksOf(s);
    // The choice asks for nourishment in every cell, but only the sandy ones may receive it; cell
    // 6 below stays at 0.
    c.nourishment.fill(4);
    // The array counts from 0 and the strategy's cells from 1, so entry 2 is cell 3.
    c.groundwater[2] = 1;
    c.coastalOption = kCoastalProtect;
    ApplyPublicWorks(s, c);
    for (const int cell : kSandyErosionCells)
        EXPECT_EQ(s.BeachNourishment(cell), 4) << cell;
    EXPECT_EQ(s.BeachNourishment(6), 0) << "not a sandy cell";
    EXPECT_EQ(s.Groundwater(3), 1);
    EXPECT_EQ(s.Coastal(), (CoastalProtection{"EXAMPLE1", kCoastalProtect, 0.001}));

    // The choice still holds nourishment 4 and asks for salt intake and reservoir, so the zeros
    // checked below come from the rules in ApplyPublicWorks and not from its input.
    c.coastalOption = kCoastalAdapt;  // nourishment only with Protect
    c.regulator = false;              // no salt intake or reservoir without the regulator
    c.saltIntake = true;
    c.reservoir = true;
    ApplyPublicWorks(s, c);
    for (const int cell : kSandyErosionCells)
        EXPECT_EQ(s.BeachNourishment(cell), 0) << cell;
    EXPECT_FALSE(s.MeasureActive(kMeasureSaltIntake));
    // The value is cleared along with the active flag, so no old reservoir size stays behind.
    EXPECT_EQ(s.GetMeasure(kMeasureReservoir), MeasureSwitch{});

    // Whole numbers from 0 to 10 are accepted, both ends included.
    for (const double v : {0.0, 10.0, 3.0})
        EXPECT_TRUE(ValidNourishment(v)) << v;
    for (const double v : {-1.0, 11.0, 2.5})
        EXPECT_FALSE(ValidNourishment(v)) << v;
    EXPECT_TRUE(ValidGroundwaterFlag(1));
    EXPECT_FALSE(ValidGroundwaterFlag(2));
}

TEST_F(StrategyEditing, EconomicMeasuresRoundTrip) {
    StrategyWorkingCopy copy = CopyOf("AUTONOM");
    // The unequal numbers 3 and 4, and the unequal last two flags, would reveal fields swapped
    // between cells.
    const EconomicChoice c{true, true, 3, 4, false, true};
    ApplyEconomic(*copy.strategy, c);
    EXPECT_EQ(copy.strategy->GetMeasure(kMeasureNewResidentialArea), (MeasureSwitch{true, 1}));
    EXPECT_EQ(copy.strategy->Economic().SandMiningCell9Units(), 4);
    const EconomicChoice back = EconomicOf(*copy.strategy);
    EXPECT_EQ(back.sandMiningCell3, 3);
    EXPECT_TRUE(back.sandMiningControl && back.oilGasCell9 && !back.oilGasCell2);
}

TEST(LandUse, EditableCellsFollowThePermittedConversionsAndTheSanctuary) {
    // [from][to] as the table of permitted conversions gives it.
    const char* const permitted[kLandUseCount] = {".XX.XX", "..XX.X", "......",
                                                  "XXX...", "X.X...", "XX...."};
    for (int from = 0; from < kLandUseCount; ++from) {
        for (int to = 0; to < kLandUseCount; ++to) {
            SCOPED_TRACE(std::to_string(from) + " -> " + std::to_string(to));
            // The diagonal holds only dots, since no class converts to itself, and row 2 permits
            // no conversion at all.
            const bool allowed = permitted[from][to] == 'X';
            EXPECT_EQ(ConversionPermitted(from, to), allowed);
            EXPECT_EQ(ShiftEditable(from, to, false), allowed);
            // The sanctuary locks conversions in both directions, out of mangrove and into it; the
            // others keep their answer.
            EXPECT_EQ(ShiftEditable(from, to, true),
                      allowed && from != kLandMangrove && to != kLandMangrove);
        }
    }
}

TEST(LandUse, LimitsAndMirror) {
    LandUseTable shifts{};
    SetShiftMirrored(shifts, kLandAgriculture, kLandShrimp, 5);
    EXPECT_EQ(shifts[kLandAgriculture][kLandShrimp], 5.0);
    EXPECT_EQ(shifts[kLandShrimp][kLandAgriculture], -5.0);
    // Shrimp's area is 110 + 5: the sanctuary area caps Shrimp -> Mangrove.
    EXPECT_EQ(ShiftLimit(shifts, kLandShrimp, kLandResidential), 115.0);
    // The cap of 20 holds in this direction only; the way back allows 90.
    EXPECT_EQ(ShiftLimit(shifts, kLandShrimp, kLandMangrove), 20.0);
    EXPECT_EQ(ShiftLimit(shifts, kLandMangrove, kLandShrimp), 90.0);
    // Inflows lowered below the class's area: the limit is 0, never negative.
    SetShiftMirrored(shifts, kLandAgriculture, kLandAbandoned, -5.25);
    // The area is reported as it works out, negative included; only ShiftLimit stops at 0.
    EXPECT_EQ(AreaAfterShifts(shifts, kLandAbandoned), -5.25);
    EXPECT_EQ(ShiftLimit(shifts, kLandAbandoned, kLandShrimp), 0.0);
}

TEST_F(StrategyEditing, StrategyNamesThatCannotBeSaved) {
    StrategyWorkingCopy left = CopyOf("AUTONOM");
    ASSERT_TRUE(p.SaveStrategyCopy(left, "GONE", ""));
    ASSERT_TRUE(p.RemoveStrategy("GONE"));  // its set "GONE" stays, used by no strategy
    // Names match regardless of case. The bracketed names are refused although no strategy bears
    // them, whereas a set left behind by a removed strategy does not block its name.
    const struct {
        const char* name;
        bool taken;
    } cases[] = {
        {"AUTONOM", true}, {"autonom", true}, {"~{Base}", true},
        {"~{user}", true}, {"~{Low}", true},  {"~{HIGH}", true},
        {"GONE", false},   {"gone", false},   {"NEW", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(p.StrategyNameTaken(c.name), c.taken) << c.name;
}

TEST_F(StrategyEditing, SavingWorkingCopies) {
    StrategyWorkingCopy copy = CopyOf("AUTONOM");
    EnvironmentChoice env = EnvironmentOf(*copy.strategy);
    env.municipalTreatment = 2;
    ApplyEnvironment(*copy.strategy, env);

    // Refused names leave the copy as it was.
    for (const char* refused : {"~{Base}", "example1", "  "}) {
        // The three names fail for different reasons: a reserved set name, an existing strategy in
        // other letter case, and a blank.
        SCOPED_TRACE(refused);
        EXPECT_EQ(p.SaveStrategyCopy(copy, refused, "d"), nullptr);
        ASSERT_TRUE(copy.strategy && copy.measures);
        EXPECT_EQ(copy.strategy->Name(), "AUTONOM");
        EXPECT_EQ(copy.strategy->Description(), "No measures");
        // The strategy must still point at the copy's own set, or later edits would go elsewhere.
        EXPECT_EQ(copy.strategy->WaterQuality(), copy.measures.get());
    }
    // Level 2 went into the copy's set; the shared base set that AUTONOM uses keeps 0.
    EXPECT_EQ(p.BaseMeasures()->TreatmentLevel(kMunicipalTreatment), 0);

    Strategy* saved = p.SaveStrategyCopy(copy, "MINE", "Mine");
    ASSERT_TRUE(saved);
    // A successful save takes both objects out of the copy, so from here on they are reached
    // through the returned pointer.
    EXPECT_FALSE(copy.strategy || copy.measures);
    EXPECT_FALSE(saved->Predefined());
    EXPECT_EQ(saved->Description(), "Mine");
    EXPECT_EQ(saved->Coastal().Name, "AUTONOM") << "the coastal protection keeps its name";
    // The set is filed under the same name as its strategy.
    EXPECT_EQ(saved->WaterQuality(), p.FindMeasureSet("MINE"));
    EXPECT_EQ(saved->WaterQuality()->TreatmentLevel(kMunicipalTreatment), 2);
    EXPECT_TRUE(p.AutonomousStrategy()->Predefined());
    EXPECT_EQ(p.AutonomousStrategy()->WaterQuality(), p.BaseMeasures());

    // A fresh copy of the saved one, saved again: a second strategy and a second set.
    StrategyWorkingCopy again = Strategy::CreateCopy(*saved);
    Strategy* second = p.SaveStrategyCopy(again, "MINE2", "");
    ASSERT_TRUE(second);
    EXPECT_NE(second->WaterQuality(), saved->WaterQuality());
    EXPECT_EQ(second->WaterQuality()->TreatmentLevel(kMunicipalTreatment), 2);
    // MINE and MINE2 each brought a set, on top of the four that were there before.
    EXPECT_EQ(p.MeasureSets().Count(), 6);
}

TEST_F(StrategyEditing, NewCaseIsNotInsertedAndHasTheCalculator) {
    struct Counting : CaseCalculator {
        bool Calculate(Case&) override { return ++calls > 0; }
        int calls = 0;
    } calculator;
    p.SetCalculator(&calculator);
    std::unique_ptr<Case> c = p.NewCase("Untitled", "BAUCC2", "EXAMPLE2");
    ASSERT_TRUE(c);
    // The caller owns the new case, and p does not know it until it is added.
    EXPECT_EQ(p.FindCase("Untitled"), nullptr);
    EXPECT_EQ(c->Measures(), p.LowMeasures());
    (void)c->Result(4);
    // The case received its calculator from p, so a single read is enough to trigger the
    // calculation.
    EXPECT_EQ(calculator.calls, 1);
    // An unknown scenario name gives null, not a case with a missing reference.
    EXPECT_EQ(p.NewCase("X", "NOPE", "EXAMPLE2"), nullptr);
}

}  // namespace
}  // namespace planning
