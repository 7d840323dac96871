/*
 * Checks the flood and typhoon calculations by rebuilding each expected figure from written-out
 * factors and comparing it with the engine's result. Cases start from BaseInputs and change only
 * the inputs under test, so a difference can be traced to them. ChangeAffected yields percentages
 * relative to the present, while Homeless and ProtectionValue yield absolute amounts. Table-driven
 * tests name the row through SCOPED_TRACE, so a failure inside a loop tells which case broke.
 */
#include "planning/engine/floods.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Index order matters: entry 6, the 3295, is the sector that the capital test doubles and that
// carries the extra flood term.
constexpr SectorVector kBaseInvestment = {115, 961, 137, 171, 105, 1891, 3295};

// The present: base population, land and investment, no climate change, no measures.
HazardInputs BaseInputs() {
    // Members not set here keep their defaults, and expected values depend on them: a population
    // of 850 and 2856 + 110 km2 of farmland.
    HazardInputs in;
    in.baseInvestment = kBaseInvestment;
    in.investment = kBaseInvestment;
    return in;
}

constexpr Exposure kExposures[] = {Exposure::kPeople, Exposure::kCapital,
                                   Exposure::kAgriculturalArea};

// Tolerance of every percentage: 1e-10.
TEST(FloodsTest, PresentStateChangesNothing) {
    const HazardInputs in = BaseInputs();
    for (Exposure e : kExposures) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_NEAR(ChangeAffected(in, e, Hazard::kFlood), 0.0, 1e-10);
        EXPECT_NEAR(ChangeAffected(in, e, Hazard::kTyphoon), 0.0, 1e-10);
    }
}

TEST(FloodsTest, ChangeAffectedTable) {
    struct Row {
        const char* name;
        double climate;
        CoastalOption option;
        bool diversion;
        double population;
        double farmland;  // agriculture + shrimp
        double peopleTyphoon, peopleFlood, areaTyphoon, areaFlood;
    };
    // People: T_base = 0.2*850*0.3 + 0.8*850*0.4 = 323, F_base = 323 + 0.8*850*0.6 = 731;
    // the sums scale with the population. Area: base 2966 km2, T 0.2, F 0.2 + 0.4.
    const Row rows[] = {
        {"no climate change, retreat", -1, CoastalOption::kRetreat, false, 850, 2966, 0, 0, 0, 0},
        {"high climate change", 1, CoastalOption::kRetreat, false, 850, 2966, (1.3 * 3.0 - 1) * 100,
         ((323 * 1.3 + 408 * 1.4) / 731 * 2.5 - 1) * 100, (1.3 * 3.0 - 1) * 100,
         ((0.2 * 1.3 + 0.4 * 1.4) / 0.6 * 2.5 - 1) * 100},
        {"low, diversion halves the flood factor", 0, CoastalOption::kRetreat, true, 850, 2966,
         (1.1 * 1.5 - 1) * 100, ((323 * 1.1 + 408 * 0.6) / 731 * 1.5 - 1) * 100,
         (1.1 * 1.5 - 1) * 100, ((0.2 * 1.1 + 0.4 * 0.6) / 0.6 * 1.5 - 1) * 100},
        {"adapt: typhoon factor 0.3 fF", 1, CoastalOption::kAdapt, true, 850, 2966,
         (0.3 * 1.4 * 3.0 - 1) * 100, ((323 * 1.3 + 408 * 0.7) / 731 * 2.5 - 1) * 100,
         (0.3 * 1.4 * 3.0 - 1) * 100, ((0.2 * 1.3 + 0.4 * 0.7) / 0.6 * 2.5 - 1) * 100},
        {"protect, no climate change", -1, CoastalOption::kProtect, false, 850, 2966, -70, 0, -70,
         0},
        {"twice the people and land", -1, CoastalOption::kRetreat, false, 1700, 5932, 100, 100, 100,
         100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HazardInputs in = BaseInputs();
        in.climateChange = row.climate;
        in.option = row.option;
        in.diversionCanal = row.diversion;
        in.population = row.population;
        // The row gives both land uses together; taking off the 110 km2 of shrimp area leaves 2966
        // - 110 = 2856 for agriculture.
        in.agricultureArea = row.farmland - 110.0;
        EXPECT_NEAR(ChangeAffected(in, Exposure::kPeople, Hazard::kTyphoon), row.peopleTyphoon,
                    1e-10);
        EXPECT_NEAR(ChangeAffected(in, Exposure::kPeople, Hazard::kFlood), row.peopleFlood, 1e-10);
        EXPECT_NEAR(ChangeAffected(in, Exposure::kAgriculturalArea, Hazard::kTyphoon),
                    row.areaTyphoon, 1e-10);
        EXPECT_NEAR(ChangeAffected(in, Exposure::kAgriculturalArea, Hazard::kFlood), row.areaFlood,
                    1e-10);
    }
}

TEST(FloodsTest, CapitalFollowsInvestment) {
    HazardInputs in = BaseInputs();
    // Only Retail and Services invests more: its flood term is the one added.
    in.investment[6] *= 2.0;
    // The base is rebuilt by hand as investment * k * t, summed over the sectors. It comes to
    // 27979, of which sector 6 supplies 9885.
    double typhoonBase = 0.0;
    for (int i = 0; i < kSectors; ++i) {
        const double k[] = {10, 10, 10, 10, 20, 20, 10};
        const double t[] = {0.1, 0.5, 0.5, 0.3, 0.3, 0.3, 0.3};
        typhoonBase += kBaseInvestment[i] * k[i] * t[i];
    }
    // Doubling sector 6 adds its base term once for typhoons: 9885 / 27979, about 35.3 %. For
    // floods the term counts twice in both base and increase: 19770 / 37864, about 52.2 %.
    const double extraTyphoon = 3295 * 10 * 0.3;
    const double floodBase = typhoonBase + 3295 * 10 * 0.3;
    EXPECT_NEAR(ChangeAffected(in, Exposure::kCapital, Hazard::kTyphoon),
                extraTyphoon / typhoonBase * 100.0, 1e-10);
    EXPECT_NEAR(ChangeAffected(in, Exposure::kCapital, Hazard::kFlood),
                2.0 * extraTyphoon / floodBase * 100.0, 1e-10);
    // No base capital: no change rather than a division by zero.
    in.baseInvestment = {};
    EXPECT_EQ(ChangeAffected(in, Exposure::kCapital, Hazard::kTyphoon), 0.0);
    EXPECT_EQ(ChangeAffected(in, Exposure::kCapital, Hazard::kFlood), 0.0);
}

TEST(FloodsTest, HomelessTable) {
    struct Row {
        const char* name;
        CoastalOption option;
        double climate;
        bool nourishShared;  // nourishment on every cell with a population share
        double perThousand;  // homeless per thousand of population
    };
    // Nourishment does not help under retreat: the last row nourishes every shared cell and still
    // expects 80, while the first drops to 0 despite high climate change. The adapt row expects 4
    // per thousand, so 3600 at a population of 900.
    const Row rows[] = {
        {"protect, every shared cell nourished", CoastalOption::kProtect, 1, true, 0},
        {"protect, none nourished", CoastalOption::kProtect, -1, false, 10},
        {"adapt, low", CoastalOption::kAdapt, 0, false, 10 * 0.2 * 2},
        {"retreat, none", CoastalOption::kRetreat, -1, false, 10},
        {"retreat, high", CoastalOption::kRetreat, 1, true, 80},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HazardInputs in = BaseInputs();
        in.option = row.option;
        in.climateChange = row.climate;
        in.population = 900.0;
        if (row.nourishShared)
            for (int c : {1, 2, 3, 4, 5, 9, 10})
                in.beachNourishment[c] = 2;
        EXPECT_NEAR(Homeless(in), row.perThousand * 900.0, 1e-9);
    }
    HazardInputs partial = BaseInputs();
    partial.option = CoastalOption::kProtect;
    partial.beachNourishment[4] = 1;  // 35 % of the coastal population protected
    // One nourished cell lowers the count by just its share: 8500 * 0.65 leaves 5525.
    EXPECT_NEAR(Homeless(partial), 850.0 * 10 * 0.65, 1e-9);
}

TEST(FloodsTest, ProtectionValueTable) {
    struct Row {
        const char* name;
        CoastalOption option;
        double seaLevel, surge, reduction, agriculture;
        bool slot7;
        double expected;
    };
    // h = s/100 + u/100; A = 10^(h - 3.4); the supply of 2856 km2 is 108.7 m3/s.
    const double a = std::pow(10.0, 0.81 - 3.4);
    // With s = 1 and u = 80, h is 0.81 and A about 0.00257, so log10(A / 0.001) = 0.41 is added to
    // 120. With h = 0, A is about 0.0004 and the logarithm would be negative, so that term is left
    // out. Under adapt neither the logarithm nor the slot-7 addition counts. The 120 depends on
    // the supply exceeding the discharge limit: 7.61 stays below 8.5 but passes 8.5 * 0.85 =
    // 7.225.
    const Row rows[] = {
        {"protect, A <= 0.001: only water", CoastalOption::kProtect, 0.0, 0.0, 0.0, 2856, false,
         120},
        // The slot-7 addition does not depend on A: 45 x 0.5 / 100 with A = 10^-3.395.
        {"protect, A <= 0.001, slot 7", CoastalOption::kProtect, 0.5, 0.0, 0.0, 2856, true,
         0.225 + 120},
        {"protect, high", CoastalOption::kProtect, 1.0, 80.0, 15.0, 2856, false,
         std::log10(a / 0.001) + 120},
        {"protect, slot 7", CoastalOption::kProtect, 1.0, 80.0, 15.0, 2856, true,
         std::log10(a / 0.001) + 0.45 + 120},
        {"adapt, high", CoastalOption::kAdapt, 1.0, 80.0, 15.0, 2856, true, 120},
        {"retreat, little farmland", CoastalOption::kRetreat, 1.0, 80.0, 0.0, 200, false, 0},
        // 1.2e6 * 200 / 31536000 = 7.61 > 8.5 * (1 - 0.15)
        {"retreat, reduced discharge", CoastalOption::kRetreat, 1.0, 80.0, 15.0, 200, false, 120},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HazardInputs in = BaseInputs();
        in.option = row.option;
        in.seaLevelRise100 = row.seaLevel;
        in.stormSurge100 = row.surge;
        in.dischargeReduction100 = row.reduction;
        in.agricultureAfterShifts = row.agriculture;
        in.floodProtection = row.slot7;
        EXPECT_NEAR(ProtectionValue(in), row.expected, 1e-12);
    }
}

}  // namespace
}  // namespace engine
