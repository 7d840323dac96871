/*
 * Checks how a number given to SetValue becomes a level, a value and a set of pollutant
 * reductions, and how WaterQualityMeasures reaches such settings by index, prices, copies and
 * stores them. The setting tests feed one object several inputs in turn, so state left by one
 * input meets the next. Reductions are not part of the stored bytes, so loading has to work them
 * out again.
 */
#include "planning/data/water_quality_measures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace planning {
namespace {

TEST(TreatmentSetting, OnSiteReductionsBySector) {
    const double share = 0.05;
    // The reduction levels off as the share grows: at 0.05, r is 1 - exp(-1.75), about 0.826, so a
    // factor of 0.5 expects about 0.413.
    const double r = 1.0 - std::exp(-35.0 * share);
    struct Row {
        std::uint8_t sector;
        Reductions expected;
    };
    const Row rows[] = {
        {0, {0, 0, 0, 0, 0}},
        {1, {0.5 * r, 0.5 * r, 0.5 * r, 0, 0.5 * r}},
        {2, {0, 0, 0, 0, 0}},
        {3, {0, 0.6 * r, 0.6 * r, 0, 0.6 * r}},
        {4, {0.4 * r, 0, 0, 0.4 * r, 0}},
        {5, {0, 0, 0, 0, 0}},
        {6, {0, 0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.sector));
        OnSiteTreatment t(row.sector);
        t.SetValue(share);
        EXPECT_EQ(t.Level(), 0);
        EXPECT_EQ(t.Value(), share);
        for (int p = 0; p < kPollutantCount; ++p)
            EXPECT_DOUBLE_EQ(t.Reduction(p), row.expected[static_cast<std::size_t>(p)]) << p;
        // Follows a positive share on purpose: the clamp to 0 must also wipe the reductions
        // computed for 0.05.
        t.SetValue(-0.3);
        EXPECT_EQ(t.Value(), 0.0) << "negative shares become 0";
        EXPECT_EQ(t.AllReductions(), Reductions{});
    }
}

struct LevelRow {
    double x;
    std::int16_t level;
    double value;
    Reductions reduction;
};

// Runs all rows on the same setting without a reset, so reordering rows changes what is tested.
void CheckLevels(TreatmentSetting& t, std::initializer_list<LevelRow> rows) {
    for (const LevelRow& row : rows) {
        SCOPED_TRACE(row.x);
        t.SetValue(row.x);
        EXPECT_EQ(t.Level(), row.level);
        EXPECT_EQ(t.Value(), row.value);
        EXPECT_EQ(t.AllReductions(), row.reduction);
    }
}

constexpr Reductions kNone{};
constexpr Reductions kMunicipal1{0.75, 0, 0.1, 0.2, 0.1};
constexpr Reductions kFull{0.9, 0.1, 0.75, 0.6, 0.75};

// Inputs round to a level and stop at 2; 0.5 gives 0 while 1.5 gives 2. A negative input gives
// level 0 but keeps its size as the value, so -1.2 reports 1.2. For 1e300 the limit has to apply
// before narrowing to 16 bits, and NaN must end at 0.
TEST(TreatmentSetting, MunicipalTreatmentLevels) {
    MunicipalTreatment t;
    EXPECT_EQ(t.Level(), 0);
    // Rows run in order: level 2 then level 1 leaves Toxics at 0.
    CheckLevels(t, {{2, 2, 0, kFull},
                    {1, 1, 0, kMunicipal1},
                    {-1.2, 0, 1.2, kNone},
                    {0.4, 0, 0, kNone},
                    {1.5, 2, 0, kFull},
                    {2.5, 2, 0, kFull},
                    {0.5, 0, 0, kNone},
                    {7, 2, 0, kFull},
                    {1e300, 2, 0, kFull},
                    {std::nan(""), 0, 0, kNone}});
}

// Here 0 and 3 both fall back to level 1, while -2 gives level 0 with value 2. Level 2 sets the
// value to 30 but still reduces nothing.
TEST(TreatmentSetting, TreatmentOptionLevels) {
    TreatmentOption t;
    EXPECT_EQ(t.Level(), 1) << "a new item ends at level 1";
    CheckLevels(t, {{2, 2, 30, kNone}, {0, 1, 0, kNone}, {3, 1, 0, kNone}, {-2, 0, 2, kNone}});
}

// Unlike municipal treatment, an input of 3 drops to level 0 instead of stopping at 2, and a
// negative one does not keep its size.
TEST(TreatmentSetting, CollectorDrainLevels) {
    CollectorDrain t;
    CheckLevels(t, {{1.4, 1, 0, kNone},
                    {1.6, 2, 110, kFull},
                    {0, 0, 0, kNone},
                    {3, 0, 0, kNone},
                    {-1, 0, 0, kNone}});
}

TEST(WaterQualityMeasures, AccessorsAndInvestment) {
    WaterQualityMeasures m("~{High}");
    EXPECT_EQ(m.Description(), "");
    EXPECT_EQ(m.TreatmentLevel(kTreatmentOption), 1);
    m.SetSectorShare(kSectorShrimpFarming, 0.05);
    m.SetTreatmentLevel(kMunicipalTreatment, 1);
    m.SetTreatmentLevel(kTreatmentOption, 2);
    m.SetTreatmentLevel(kCollectorDrain, 2);
    EXPECT_EQ(m.SectorShare(kSectorShrimpFarming), 0.05);
    EXPECT_GT(m.SectorReduction(kSectorShrimpFarming, kTss), 0.0);
    EXPECT_EQ(m.TreatmentReduction(kMunicipalTreatment, kTss), 0.75);
    for (int p = 0; p < kPollutantCount; ++p)
        EXPECT_EQ(m.TreatmentReduction(kTreatmentOption, p), 0.0);
    EXPECT_EQ(m.TreatmentValue(kTreatmentOption), 30.0);

    // Four different costs show which entry is charged: the first two for municipal levels 1 and
    // 2, the last two for collector drain levels 1 and 2.
    const TreatmentCosts costs{1, 2, 3, 4};
    EXPECT_EQ(m.TreatmentInvestment(kMunicipalTreatment, costs), 1);
    EXPECT_EQ(m.TreatmentInvestment(kCollectorDrain, costs), 4);
    EXPECT_EQ(m.TreatmentInvestment(kTreatmentOption, costs), 0);
    m.SetTreatmentLevel(kMunicipalTreatment, 2);
    m.SetTreatmentLevel(kCollectorDrain, 1);
    EXPECT_EQ(m.TreatmentInvestment(kMunicipalTreatment, costs), 2);
    EXPECT_EQ(m.TreatmentInvestment(kCollectorDrain, costs), 3);
    m.SetTreatmentLevel(kCollectorDrain, 0);
    EXPECT_EQ(m.TreatmentInvestment(kCollectorDrain, costs), 0);

    // Out-of-range indices are harmless.
    m.SetSectorShare(7, 1.0);
    m.SetTreatmentLevel(-1, 1.0);
    EXPECT_EQ(m.SectorShare(-1), 0.0);
    EXPECT_EQ(m.TreatmentLevel(3), 0);
    EXPECT_EQ(m.SectorReduction(1, 5), 0.0);
}

TEST(WaterQualityMeasures, CopyIsDeep) {
    WaterQualityMeasures a("A");
    a.SetTreatmentLevel(kCollectorDrain, 2);
    WaterQualityMeasures b(a);
    // Changed after the copy: if b shared its items with a, it would now report level 0.
    a.SetTreatmentLevel(kCollectorDrain, 0);
    EXPECT_EQ(b.TreatmentLevel(kCollectorDrain), 2);
    EXPECT_EQ(b.TreatmentReduction(kCollectorDrain, kTss), 0.9);
}

TEST(WaterQualityMeasures, StoreAndLoadRecomputeReductions) {
    WaterQualityMeasures m("Set");
    m.SetSectorShare(kSectorGeneralIndustry, 0.02);
    m.SetSectorShare(kSectorPortAndTransport, 0.01);
    m.SetTreatmentLevel(kMunicipalTreatment, 2);
    m.SetTreatmentLevel(kCollectorDrain, 1);
    core::StreamWriter w;
    m.Store(w);
    // 7 bytes of texts, 7 on-site items of 13 bytes and 3 treatments of 12 bytes make 134.
    EXPECT_EQ(w.Size(), 2 + 3 + 2 + 7 * (2 + 2 + 8 + 1) + 3 * (2 + 2 + 8u));

    core::StreamReader r(w.Bytes());
    const auto back = WaterQualityMeasures::Load(r);
    ASSERT_TRUE(back) << r.Error();
    EXPECT_TRUE(r.AtEnd());
    for (int s = 0; s < kSectorCount; ++s) {
        EXPECT_EQ(back->SectorShare(s), m.SectorShare(s));
        EXPECT_EQ(back->Sector(s).AllReductions(), m.Sector(s).AllReductions());
    }
    for (int k = 0; k < kTreatmentCount; ++k) {
        EXPECT_EQ(back->TreatmentLevel(k), m.TreatmentLevel(k));
        EXPECT_EQ(back->Treatment(k).AllReductions(), m.Treatment(k).AllReductions());
    }
}

TEST(WaterQualityMeasures, LoadRejectsAMisplacedSector) {
    WaterQualityMeasures m("Set");
    core::StreamWriter w;
    m.Store(w);
    std::vector<std::uint8_t> bytes = w.Bytes();
    // The sector byte of the first on-site item: after the texts (2 + 3 + 2), id, level, value.
    const std::size_t at = 7 + 2 + 2 + 8;
    // Stops the test if the layout shifts, so that the overwrite below cannot hit another byte and
    // be rejected for the wrong reason.
    ASSERT_EQ(bytes[at], 0);
    bytes[at] = 9;
    core::StreamReader r(bytes);
    EXPECT_FALSE(WaterQualityMeasures::Load(r));
    EXPECT_FALSE(r.Ok());
    EXPECT_NE(r.Error().find("sector"), std::string::npos);
}

}  // namespace
}  // namespace planning
