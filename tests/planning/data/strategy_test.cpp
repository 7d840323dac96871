/*
 * Checks a strategy on its own: its starting values, setters that ignore bad indexes, land-use
 * sums, the packed economic bytes, working copies and the stored form. A strategy refers to its
 * measure set by pointer but stores just the set's name, so a loaded one has the name and a null
 * pointer until it is bound. Sizes and offsets are worked out by hand here, so a change to the
 * stored layout makes these tests fail.
 */
#include "planning/data/strategy.h"

#include <gtest/gtest.h>

namespace planning {
namespace {

TEST(Strategy, CreateSetsTheDocumentedStart) {
    WaterQualityMeasures base("~{Base}");
    const Strategy s("S", "Text", &base);
    EXPECT_FALSE(s.Predefined());
    for (int slot = 0; slot < kMeasureSlotCount; ++slot)
        EXPECT_EQ(s.GetMeasure(slot), MeasureSwitch{}) << slot;
    EXPECT_EQ(s.LandUseShift(), LandUseTable{});
    EXPECT_EQ(s.IrrigatedWet(), 20.0);
    EXPECT_EQ(s.IrrigatedDry(), 2.0);
    EXPECT_EQ(s.Coastal(), (CoastalProtection{"S", kCoastalRetreat, 0.001}));
    EXPECT_EQ(s.WaterQuality(), &base);
    EXPECT_EQ(s.WaterQualityName(), "~{Base}");
    EXPECT_EQ(s.DredgingPeriod(), 0);
    for (int cell = 1; cell <= kErosionCellCount; ++cell) {
        EXPECT_EQ(s.BeachNourishment(cell), 0);
        EXPECT_EQ(s.Groundwater(cell), 0);
    }
    EXPECT_EQ(s.Economic(), EconomicMeasures{});
}

TEST(Strategy, MeasureSwitchesAndShifts) {
    Strategy s("S", "", nullptr);
    s.SetMeasure(kMeasureReservoir, true, 80);
    EXPECT_EQ(s.GetMeasure(kMeasureReservoir), (MeasureSwitch{true, 80}));
    s.SetMeasure(kMeasureReservoir, false, 80);
    EXPECT_EQ(s.GetMeasure(kMeasureReservoir), MeasureSwitch{}) << "inactive holds 0";
    // Slots run from 0 to 7. Writing outside them has no effect and reading gives the inactive
    // default; land-use classes outside 0 to 5 are treated alike below.
    s.SetMeasure(8, true, 1);
    s.SetMeasure(-1, true, 1);
    EXPECT_EQ(s.GetMeasure(8), MeasureSwitch{});

    s.SetShift(kLandShrimp, kLandShrimp, 5);
    EXPECT_EQ(s.GetShift(kLandShrimp, kLandShrimp), 0.0) << "the diagonal stays 0";
    s.SetShift(kLandShrimp, kLandMangrove, 5);
    EXPECT_EQ(s.GetShift(kLandShrimp, kLandMangrove), 5.0);
    s.SetShift(6, 0, 1);
    EXPECT_EQ(s.GetShift(6, 0), 0.0);
}

TEST(Strategy, DefaultTrendNetChangesAndAreas) {
    Strategy s("S", "", nullptr);
    s.ApplyDefaultTrend();
    // km2 [from][to]: Agriculture, Shrimp, Residential, Mangrove, Swamps, Abandoned.
    const double trend[kLandUseCount][kLandUseCount] = {
        {0, 20, 50, 0, -10, 30}, {-20, 0, 0, -10, 0, 0}, {-50, 0, 0, -10, -20, 0},
        {0, 10, 10, 0, 0, 0},    {10, 0, 20, 0, 0, 0},   {-30, 0, 0, 0, 0, 0},
    };
    for (int from = 0; from < kLandUseCount; ++from) {
        for (int to = 0; to < kLandUseCount; ++to)
            EXPECT_EQ(s.GetShift(from, to), trend[from][to]) << from << " to " << to;
    }
    // A net change is the sum of the class's column, that is, its inflows from the other classes.
    // For Agriculture this is -20 - 50 + 0 + 10 - 30 = -90.
    const double net[kLandUseCount] = {-90, 30, 80, -20, -30, 30};
    for (int c = 0; c < kLandUseCount; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(s.NetChange(c), net[c]);
        EXPECT_EQ(s.AreaAfter(c), net[c] + kBaseLandUseArea[static_cast<std::size_t>(c)]);
    }
    EXPECT_EQ(s.AreaAfter(6), 0.0);
}

TEST(Strategy, EconomicBlockParts) {
    EconomicMeasures e;
    e.SetSandMiningControl(true);
    e.SetSandMiningCell3Units(3);
    e.SetSandMiningCell9Units(-2);
    e.SetOilGasCell9(true);
    // Byte 0 is the control flag, then come two signed 16-bit counts with the low byte first, then
    // the two oil and gas flags. The -2 is 0xFFFE and so appears as FE, FF. One unit stands for
    // 5000, which turns 3 into 15000.
    EXPECT_EQ(e.Bytes, (std::array<std::uint8_t, 7>{1, 3, 0, 0xFE, 0xFF, 0, 1}));
    EXPECT_EQ(e.SandMiningCell3(), 15000.0);
    EXPECT_EQ(e.SandMiningCell9(), -10000.0);
    EXPECT_FALSE(e.OilGasCell2());
    EXPECT_TRUE(e.OilGasCell9());
}

TEST(Strategy, WorkingCopyGetsItsOwnMeasureSet) {
    WaterQualityMeasures source("~{Low}");
    source.SetTreatmentLevel(kMunicipalTreatment, 2);
    source.SetTreatmentLevel(kCollectorDrain, 1);
    // Set to 2 because the copy is expected to have 1 here; with 1 in the source the test could
    // not tell whether the level had been copied.
    source.SetTreatmentLevel(kTreatmentOption, 2);
    // A different share per sector makes a mix-up between sectors visible.
    for (int sector = 0; sector < kSectorCount; ++sector)
        source.SetSectorShare(sector, 0.01 * (sector + 1));
    Strategy s("ORIG", "Text", &source);
    s.SetPredefined(true);
    s.SetMeasure(kMeasureFloodProtection, true, 1);
    s.SetCoastal(kCoastalProtect, 0.5);
    s.ApplyDefaultTrend();
    s.SetBeachNourishment(10, 3);
    s.SetGroundwater(1, 1);

    const StrategyWorkingCopy copy = Strategy::CreateCopy(s);
    ASSERT_TRUE(copy.strategy && copy.measures);
    const Strategy& c = *copy.strategy;
    EXPECT_EQ(c.Name(), "ORIG");
    EXPECT_EQ(c.Description(), "Text");
    EXPECT_FALSE(c.Predefined());
    EXPECT_TRUE(c.MeasureActive(kMeasureFloodProtection));
    EXPECT_EQ(c.LandUseShift(), s.LandUseShift());
    EXPECT_EQ(c.Coastal(), (CoastalProtection{"ORIG", kCoastalProtect, 0.5}));
    EXPECT_EQ(c.BeachNourishment(10), 3);
    EXPECT_EQ(c.Groundwater(1), 1);

    const WaterQualityMeasures& m = *copy.measures;
    EXPECT_EQ(c.WaterQuality(), &m);
    EXPECT_EQ(m.Name(), "ORIG");
    EXPECT_EQ(m.TreatmentLevel(kMunicipalTreatment), 2);
    EXPECT_EQ(m.TreatmentLevel(kCollectorDrain), 1);
    EXPECT_EQ(m.TreatmentLevel(kTreatmentOption), 1) << "not copied";
    for (int sector = 0; sector < kSectorCount; ++sector) {
        // Three sectors are carried over and the others stay 0 in the new set, although the source
        // has a share for each.
        const bool copied = sector == 1 || sector == 3 || sector == 4;
        EXPECT_EQ(m.SectorShare(sector), copied ? source.SectorShare(sector) : 0.0) << sector;
    }
}

TEST(Strategy, StoreHasTheDocumentedBlocksAndRoundTrips) {
    WaterQualityMeasures base("~{Base}");
    Strategy s("AB", "", &base);
    // Odd slots are active and keep slot + 0.5; even slots are inactive, so their value is dropped
    // to 0 before storing.
    for (int slot = 0; slot < kMeasureSlotCount; ++slot)
        s.SetMeasure(slot, slot % 2 == 1, slot + 0.5);
    s.ApplyDefaultTrend();
    s.SetIrrigatedDry(3.0);
    s.SetIrrigatedWet(25.0);
    s.SetDredgingPeriod(20);
    s.SetBeachNourishment(1, 2);
    s.SetGroundwater(10, 1);
    EconomicMeasures e;
    e.SetSandMiningCell3Units(4);
    s.SetEconomic(e);

    core::StreamWriter w;
    s.Store(w);
    // A text takes a 2-byte length plus its characters: 4 bytes for AB and 2 for the empty
    // description. One more byte precedes the measures, which therefore start at 7.
    const std::size_t texts = (2 + 2) + 2;
    const std::size_t measuresAt = texts + 1;
    EXPECT_EQ(Strategy::kMeasuresBytes, 72u);
    EXPECT_EQ(Strategy::kLandUseShiftBytes, 288u);
    const std::size_t coastal = 2 + (2 + 2) + 1 + 8;
    // After the 7 leading bytes come 8 slots of 9 bytes, 36 shifts of 8, two irrigation values, 15
    // bytes of coastal protection, the 7-character set name with its length, the dredging period,
    // ten 2-byte and ten 1-byte cell entries and the economic bytes: 446 in total.
    EXPECT_EQ(w.Size(), measuresAt + 72 + 288 + 16 + coastal + (2 + 7) + 2 + 20 + 10 + 7);
    // Slot 7 is active with value 7.5.
    EXPECT_EQ(w.Bytes()[measuresAt + 7 * 9], 1);

    core::StreamReader r(w.Bytes());
    auto back = Strategy::Load(r);
    ASSERT_TRUE(back) << r.Error();
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(back->WaterQuality(), nullptr) << "bound by the file reader";
    EXPECT_EQ(back->WaterQualityName(), "~{Base}");
    for (int slot = 0; slot < kMeasureSlotCount; ++slot)
        EXPECT_EQ(back->GetMeasure(slot), s.GetMeasure(slot)) << slot;
    EXPECT_EQ(back->LandUseShift(), s.LandUseShift());
    EXPECT_EQ(back->IrrigatedDry(), 3.0);
    EXPECT_EQ(back->IrrigatedWet(), 25.0);
    EXPECT_EQ(back->Coastal(), s.Coastal());
    EXPECT_EQ(back->DredgingPeriod(), 20);
    EXPECT_EQ(back->BeachNourishment(1), 2);
    EXPECT_EQ(back->Groundwater(10), 1);
    EXPECT_EQ(back->Economic(), e);

    core::StreamWriter again;
    back->Store(again);
    // The set's name is stored again although no set is bound, so an unbound strategy does not
    // lose it.
    EXPECT_EQ(again.Bytes(), w.Bytes());
}

TEST(Strategy, LoadRejectsACoastalOptionOutOfRange) {
    Strategy s("AB", "", nullptr);
    core::StreamWriter w;
    s.Store(w);
    std::vector<std::uint8_t> bytes = w.Bytes();
    const std::size_t optionAt = 6 + 1 + 72 + 288 + 16 + 2 + (2 + 2);
    // Confirms that the hand-computed offset, 389, really hits the option before it is
    // overwritten. Otherwise the load could fail for another reason.
    ASSERT_EQ(bytes[optionAt], kCoastalRetreat);
    bytes[optionAt] = 3;
    core::StreamReader r(bytes);
    EXPECT_FALSE(Strategy::Load(r));
    EXPECT_NE(r.Error().find("coastal"), std::string::npos);
}

}  // namespace
}  // namespace planning
