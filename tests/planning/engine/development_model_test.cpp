/*
 * Feeds hand-built inputs and costs to DevelopmentModel::Compute and compares the areas,
 * population, prices and investments it leaves in the model with figures worked out here. Results
 * are read only after Compute, and a later Compute on the same model replaces them. A cost is
 * spread evenly over ten years, so AnnualInvestment gives a tenth of the total, while InvestmentOf
 * carries the total and is empty where a type has no investment. MangroveArea needs no model: it
 * is called directly on the inputs.
 */
#include "planning/engine/development_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

using M = DevelopmentModel;

// The default land-use trend of the predefined strategies (km2, [from][to]).
LandUseMatrix DefaultTrend() {
    // The indices run agriculture, shrimp, residential, mangrove, swamps, abandoned. Each shift is
    // entered twice with opposite signs, so [b][a] must stay equal to -[a][b] when a value
    // changes. A row sum is the net loss of that land: agriculture gives 20 + 50 - 10 + 30 = 90
    // km2.
    return {{{0, 20, 50, 0, -10, 30},
             {-20, 0, 0, -10, 0, 0},
             {-50, 0, 0, -10, -20, 0},
             {0, 10, 10, 0, 0, 0},
             {10, 0, 20, 0, 0, 0},
             {-30, 0, 0, 0, 0, 0}}};
}

TEST(DevelopmentModel, NoMeasuresNoShiftsKeepsTheBaseLand) {
    DevelopmentInputs in;
    // Zero growth is set explicitly so that the population has to come out at exactly its base of
    // 850.
    in.populationGrowth = 0.0;
    M m;
    m.Compute(in, DevelopmentCosts{});
    for (int k = M::kFirstInvestment; k <= M::kLastInvestment; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(m.AnnualInvestment(k), 0.0);
        // The coastal option is always there; its "Retreat" cost is 0.
        EXPECT_EQ(m.InvestmentOf(k).has_value(), k == M::kCoastalProtection);
    }
    // 1.0 is the neutral multiplier; the new residential area raises it to 3.0 in a later test.
    EXPECT_EQ(m.ExportMultiplier(), 1.0);
    EXPECT_EQ(m.AgricultureArea(), 2856.0);
    EXPECT_EQ(m.ShrimpArea(), 110.0);
    EXPECT_EQ(m.Population(), 850.0);
    EXPECT_EQ(m.ShrimpPrice(), 150.0);
}

TEST(DevelopmentModel, GrowthOverThePeriod) {
    DevelopmentInputs in;
    in.populationGrowth = 2.0;
    in.shrimpPriceIncrease = 2.0;
    M m;
    m.Compute(in, DevelopmentCosts{});
    // Compound growth over ten years as a fraction: 2 % a year gives about 0.219, so the
    // population grows by about 186. The price shares this g only because both rates are 2 %.
    const double g = std::exp(10.0 * std::log(1.02)) - 1.0;
    EXPECT_DOUBLE_EQ(m.Change(M::kPopulation), g * 850.0);
    EXPECT_DOUBLE_EQ(m.Change(M::kPopulationWithoutNewArea), g * 850.0);
    EXPECT_DOUBLE_EQ(m.ShrimpPrice(), 150.0 * (1.0 + g));
    // A growth of -100 % empties the area instead of producing a NaN.
    in.populationGrowth = -100.0;
    // The yearly factor is 0 here, so its logarithm is minus infinity and the exponential brings
    // it back to 0.
    m.Compute(in, DevelopmentCosts{});
    EXPECT_EQ(m.Population(), 0.0);
}

TEST(DevelopmentModel, ConversionInvestmentsOfTheDefaultTrend) {
    DevelopmentInputs in;
    in.landUseShift = DefaultTrend();
    M m;
    m.Compute(in, DevelopmentCosts{});
    struct Row {
        int k;
        double w;
    };
    // Positive shifts times conversion cost, over 10 years. Abandoned gains 30 km2 from
    // agriculture at no cost, so it gets no investment at all; mangrove and swamps
    // only lose land.
    const Row rows[] = {{M::kToResidential, (50 * 20 + 10 * 30 + 20 * 20) / 10.0},
                        {M::kToAgriculture, 10 * 10 / 10.0},
                        {M::kToShrimp, (20 * 100 + 10 * 110) / 10.0},
                        {M::kToMangrove, 0.0},
                        {M::kToSwamps, 0.0},
                        {M::kToAbandoned, 0.0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.k);
        // For shrimp, 20 km2 from agriculture at 100 and 10 km2 from mangrove at 110 cost 3100 in
        // total, or 310 a year.
        EXPECT_DOUBLE_EQ(m.AnnualInvestment(r.k), r.w);
        EXPECT_EQ(m.InvestmentOf(r.k).has_value(), r.w > 0.0);
    }
    // Areas change by the net shift, free conversions included: agriculture loses 90 km2, of which
    // 30 are abandoned. Shrimp gains 20 + 10.
    EXPECT_DOUBLE_EQ(m.AgricultureArea(), 2856.0 - 90.0);
    EXPECT_DOUBLE_EQ(m.ShrimpArea(), 110.0 + 30.0);
}

TEST(DevelopmentModel, NewResidentialAreaTakesItsLand) {
    struct Row {
        const char* what;
        double agricultureToShrimp;  // km2 shifted before the new area
        double agriculture;          // expected areas after it
        double shrimp;
    };
    // The new area takes 120 km2: 84 from agriculture and 36 from shrimp land. What shrimp land
    // cannot supply comes from agriculture as well. With 30 km2 of shrimp left, the missing 6
    // raise the agricultural share to 90. The last row sits on the boundary, where shrimp land
    // just suffices and ends at 0.
    const Row rows[] = {
        {"enough shrimp land", 0.0, 2856.0 - 84.0, 110.0 - 36.0},
        {"shrimp area 30 after shifts", -80.0, 2856.0 + 80.0 - 90.0, 0.0},
        {"shrimp area exactly 36", -74.0, 2856.0 + 74.0 - 84.0, 0.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        DevelopmentInputs in;
        in.populationGrowth = 0.0;
        in.newResidentialArea = true;
        // Both entries of the pair are set to keep the matrix antisymmetric, as in DefaultTrend.
        in.landUseShift[kAgricultureLand][kShrimpLand] = r.agricultureToShrimp;
        in.landUseShift[kShrimpLand][kAgricultureLand] = -r.agricultureToShrimp;
        M m;
        m.Compute(in, DevelopmentCosts{});
        EXPECT_DOUBLE_EQ(m.AgricultureArea(), r.agriculture);
        EXPECT_DOUBLE_EQ(m.ShrimpArea(), r.shrimp);
        // The new area adds 40 to the base of 850; the separate value without it must not move.
        EXPECT_EQ(m.Population(), 890.0);
        EXPECT_EQ(m.Value(M::kPopulationWithoutNewArea), 850.0);
        EXPECT_EQ(m.ExportMultiplier(), 3.0);
        EXPECT_DOUBLE_EQ(m.AnnualInvestment(M::kNewResidentialArea), 70.0);
    }
}

TEST(DevelopmentModel, MeasureInvestments) {
    DevelopmentInputs in;
    in.mangroveSanctuary = true;
    in.regulator = true;
    in.reservoir = true;
    // The reservoir cost depends on its volume: at 80 the unit cost of 5.5 is multiplied by 330,
    // giving 1815 in total and 181.5 a year.
    in.reservoirVolume = 80.0;
    in.diversionCanal = true;
    M m;
    m.Compute(in, DevelopmentCosts{});
    EXPECT_DOUBLE_EQ(m.AnnualInvestment(M::kMangroveSanctuary), 10.0);
    EXPECT_DOUBLE_EQ(m.AnnualInvestment(M::kRegulator), 560.0);
    EXPECT_DOUBLE_EQ(m.AnnualInvestment(M::kReservoir), 330.0 * 5.5 / 10.0);
    EXPECT_DOUBLE_EQ(m.AnnualInvestment(M::kDiversionCanal), 220.0);
    EXPECT_EQ(m.AnnualInvestment(M::kNewResidentialArea), 0.0);
    // A second Compute starts over rather than adding to the investment lists.
    m.Compute(DevelopmentInputs{}, DevelopmentCosts{});
    EXPECT_EQ(m.AnnualInvestment(M::kRegulator), 0.0);
}

// A built measure invests its cost whatever its sign (the model values may hold a
// credit); a measure that is off invests nothing.
TEST(DevelopmentModel, MeasureCostOfAnySign) {
    // Negative costs tell a test for "is built" apart from a test for "cost above 0", which would
    // drop these investments.
    DevelopmentCosts costs;
    costs.newResidentialArea = -700.0;
    costs.mangroveSanctuary = -100.0;
    costs.regulator = -5600.0;
    costs.reservoir = -5.5;
    costs.diversionCanal = -2200.0;
    costs.adapt = -500.0;
    struct Row {
        int k;
        double w;  // with the measure on
    };
    const Row rows[] = {
        {M::kNewResidentialArea, -70.0}, {M::kMangroveSanctuary, -10.0},
        {M::kRegulator, -560.0},         {M::kReservoir, -330.0 * 5.5 / 10.0},
        {M::kDiversionCanal, -220.0},    {M::kCoastalProtection, -50.0},
    };
    DevelopmentInputs on;
    on.newResidentialArea = on.mangroveSanctuary = on.regulator = on.reservoir = true;
    on.diversionCanal = true;
    on.reservoirVolume = 80.0;
    on.coastalOption = CoastalOption::kAdapt;
    M built;
    built.Compute(on, costs);
    DevelopmentInputs off;
    // The coastal option is a choice rather than a switch, so this model also adapts and has a
    // coastal investment. That is why the loop leaves that row out of its checks on the unbuilt
    // model.
    off.coastalOption = CoastalOption::kAdapt;
    M none;
    none.Compute(off, costs);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.k);
        EXPECT_DOUBLE_EQ(built.AnnualInvestment(r.k), r.w);
        // The assertion ends the test here if the optional is empty, before the next line
        // dereferences it.
        ASSERT_TRUE(built.InvestmentOf(r.k).has_value());
        EXPECT_DOUBLE_EQ(built.InvestmentOf(r.k)->cost, r.w * 10.0);
        if (r.k != M::kCoastalProtection) {
            EXPECT_EQ(none.AnnualInvestment(r.k), 0.0);
            EXPECT_FALSE(none.InvestmentOf(r.k).has_value());
        }
    }
}

TEST(DevelopmentModel, CoastalOptionCost) {
    DevelopmentCosts costs;
    // The default retreat cost is 0, which would hide the climate multipliers.
    costs.retreat = 0.5;
    struct Row {
        CoastalOption option;
        double climate;
        double total;
    };
    // One percent of the base population of 850, times 1000, at 0.5 each: 4250.
    const double retreat = 0.01 * 0.5 * 850 * 1000;
    // Retreat costs 1, 2 or 8 times its base and adaptation 1, 3 or 10 times, depending on climate
    // change; protection stays the same. The row at 0.5 shows that the multiplier goes by class
    // without interpolation: it already counts as high.
    const Row rows[] = {
        {CoastalOption::kRetreat, -1.0, retreat},    {CoastalOption::kRetreat, 0.0, 2 * retreat},
        {CoastalOption::kRetreat, 1.0, 8 * retreat}, {CoastalOption::kRetreat, 0.5, 8 * retreat},
        {CoastalOption::kAdapt, -1.0, 500.0},        {CoastalOption::kAdapt, 0.0, 1500.0},
        {CoastalOption::kAdapt, 1.0, 5000.0},        {CoastalOption::kProtect, -1.0, 3700.0},
        {CoastalOption::kProtect, 0.0, 3700.0},      {CoastalOption::kProtect, 1.0, 3700.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(r.option) << " c=" << r.climate);
        DevelopmentInputs in;
        in.coastalOption = r.option;
        in.climateChange = r.climate;
        M m;
        m.Compute(in, costs);
        EXPECT_DOUBLE_EQ(m.AnnualInvestment(M::kCoastalProtection), r.total / 10.0);
    }
}

TEST(MangroveArea, GrowthAndDecline) {
    struct Row {
        const char* what;
        double climate;
        bool canal;
        bool sanctuary;
        double shiftToMangrove;  // from shrimp land
        double expected;         // < 0: check only the shape
    };
    // The base area is 90 km2. High climate change leaves about 59.8 after ten years at 4 % loss,
    // and a shift beyond the available area stops at 0 instead of going negative.
    const Row rows[] = {
        // r = 0: the area stays.
        {"low climate change", 0.0, false, false, 0.0, 90.0},
        // r = -0.04: geometric decline.
        {"high climate change", 1.0, false, false, 0.0, 90.0 * std::pow(0.96, 10)},
        {"mangrove lost", -1.0, false, false, -90.0, 0.0},
        {"more than all mangrove lost", -1.0, true, true, -400.0, 0.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        DevelopmentInputs in;
        in.climateChange = r.climate;
        in.diversionCanal = r.canal;
        in.mangroveSanctuary = r.sanctuary;
        in.landUseShift[kShrimpLand][kMangroveLand] = r.shiftToMangrove;
        const double a = MangroveArea(in);
        EXPECT_TRUE(std::isfinite(a));
        EXPECT_NEAR(a, r.expected, 1e-9);
    }

    // With r > 0 the area grows towards the capacity and never passes it.
    DevelopmentInputs in;
    in.diversionCanal = true;
    in.mangroveSanctuary = true;
    double previous = 0.0;
    // The shifts must stay in ascending order, since each area is compared with the one before.
    for (double d : {-80.0, -40.0, 0.0, 40.0}) {
        SCOPED_TRACE(d);
        in.landUseShift[kShrimpLand][kMangroveLand] = d;
        const double capacity = 210.0 + d;
        // A loss reduces both the starting area and the capacity, while a gain raises only the
        // capacity. At -80 the area starts at 10 with room for 130; at +40 it still starts at 90
        // but may grow towards 250.
        const double start = d < 0 ? 90.0 + d : 90.0;
        const double a = MangroveArea(in);
        EXPECT_GT(a, start);
        EXPECT_LT(a, capacity);
        EXPECT_GT(a, previous);
        previous = a;
    }
}

}  // namespace
}  // namespace engine
