/*
 * Runs the coastal erosion model on inputs set by hand and compares what it reports with closed
 * forms, independently computed rates or a second model. A Run takes the inputs and a calibration;
 * the accessors then give rates, retreat and costs per cell (1-10) and decade (1-10), with slot 0
 * for the current state. Sandy cells are calibrated so that decade 1 repeats their current rates,
 * while bay cells split into a marine and an alluvial half. The first tests pin down numbers and
 * rules, with RunBase giving each a new model. The later ones check that results don't depend on
 * earlier runs, on other threads or on a shared sine table, mostly bit for bit, because near
 * equality would hide a stale value.
 */
#include "planning/engine/erosion_model.h"

#include "planning/data/scenario.h"
#include "planning/data/strategy.h"
#include "planning/engine/erosion_inputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

using planning::CalibrationParameters;

// Current rates of the sandy cells with the default calibration block.
constexpr double kCurrentRate[kCellRows] = {0,    1.7,  1.3,  1.9, 0.7, -0.6,
                                            -2.0, -4.0, -3.0, 0.7, 1.3};

// A base case: no population growth, no change of sand transport, no measures.
ErosionModel RunBase(const ErosionInputs& in = {}, const CalibrationParameters& cal = {}) {
    // The model is built anew on each call, so nothing kept from an earlier run can reach the
    // caller's expectations.
    ErosionModel m;
    m.Run(in, cal);
    return m;
}

// A model that has not run already shows the current rates in slot 0 but no retreat. Its cost
// totals are -1, whereas a run with nothing to pay for sets them to 0. A dredging total can also
// be negative after a run, as CostRules shows, so the sign alone does not tell whether a model has
// run.
TEST(ErosionModelTest, CreationState) {
    const ErosionModel m;
    EXPECT_EQ(m.StepYears(), 10.0);
    EXPECT_EQ(m.TransportCoefficient(), 1.0);
    EXPECT_EQ(m.MeanRate(), 1.0);
    EXPECT_EQ(m.NourishmentCostTotal(), -1.0);
    EXPECT_EQ(m.DredgingCostTotal(), -1.0);
    for (int c = 1; c <= kErosionCells; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(m.CalibrationFactor(c), 1.0);
        EXPECT_EQ(m.Rate(c, 0), kCurrentRate[c]);
        EXPECT_EQ(m.TotalRetreat(c, 10), 0.0);
    }
    // Outside cells 1-10 and slots 0-10 the arrays read 0.
    EXPECT_EQ(m.Rate(11, 0), 0.0);
    EXPECT_EQ(m.Rate(1, 11), 0.0);
    EXPECT_EQ(m.Rate(-1, -1), 0.0);
}

// The calibration reproduces the current rates: tolerance 1e-4 on the coefficient (the
// value is known to four decimals), 1e-12 on the rates.
TEST(ErosionModelTest, DefaultCalibrationReproducesCurrentRates) {
    // The cross-shore part is the mean of the seven sandy rates: (1.7 + 1.3 + 1.9 + 0.7 - 0.6 +
    // 0.7 + 1.3) / 7 = 1.0. What a cell has beyond that mean is its longshore part, so cell 1 gets
    // 0.7 and cell 5 gets -1.6.
    const ErosionModel m = RunBase();
    EXPECT_DOUBLE_EQ(m.MeanRate(), 1.0);
    EXPECT_NEAR(m.TransportCoefficient(), 26.3662, 1e-4);
    for (int c : kSandyCells) {
        SCOPED_TRACE(c);
        EXPECT_TRUE(m.CalibrationValid(c));
        EXPECT_NEAR(m.Rate(c, 1), kCurrentRate[c], 1e-12);
        EXPECT_NEAR(m.LongshoreRate(c, 1), kCurrentRate[c] - 1.0, 1e-12);
        EXPECT_NEAR(m.CrossShoreRate(c, 1), 1.0, 1e-12);
        // Ten decades of ten years at a constant rate: 100 x 1.7 = 170 for cell 1. A negative rate
        // means accretion and gives a negative retreat.
        EXPECT_NEAR(m.HorizontalRetreat(c, 10), 100.0 * kCurrentRate[c], 1e-9);
        EXPECT_EQ(m.VerticalRetreat(c, 10), 0.0);  // no sea-level rise
    }
    // Bay: marine half unchanged, the alluvial half times the negated supply (1.5).
    EXPECT_DOUBLE_EQ(m.AlluvialMean(), -1.5);
    EXPECT_DOUBLE_EQ(m.AlluvialFactor(1), 1.5);
    // Cell 7 has a current rate of -4: the marine half stays -2 and the alluvial half becomes -2 x
    // 1.5 = -3, together -5. Cells 6 and 8 follow in the same way from -2 and -3. Decades 1 and 10
    // agree because nothing changes the supply.
    const double bay[] = {-2.5, -5.0, -3.75};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(kBayCells[k]);
        EXPECT_DOUBLE_EQ(m.Rate(kBayCells[k], 1), bay[k]);
        EXPECT_DOUBLE_EQ(m.Rate(kBayCells[k], 10), bay[k]);
    }
    EXPECT_EQ(m.NourishmentCostTotal(), 0.0);  // Retreat
    EXPECT_EQ(m.DredgingCostTotal(), 0.0);     // no dredging
    // The loss adds up all ten cells, bay included. The sandy rates sum to 7.0 and the bay rates
    // to -11.25, so ten years give about 10 x (7.0 - 11.25) = -42.5, a net gain of land. With
    // constant rates a hundred years give ten times that.
    double loss10 = 0.0;
    for (int c = 1; c <= kErosionCells; ++c)
        loss10 += m.TotalRetreat(c, 1);
    EXPECT_DOUBLE_EQ(m.Loss10(), loss10);
    EXPECT_NEAR(m.Loss100(), 10.0 * m.Loss10(), 1e-9);
}

// A high change of sand transport with the default parameters: waves turn from 270 to
// 320 degrees and grow to 1.4 times their height, the grain size to 1.2 times, over 100
// years. The sandy rates of decades 1, 5 and 10 (cross-shore 1 plus the longshore part of
// the changed wave climate), worked out independently; tolerance 1e-12.
TEST(ErosionModelTest, ChangedWaveClimate) {
    ErosionInputs in;
    // Decades start at 1; slot 0 keeps its default and stays the current state. Each fill gives
    // all cells of a decade the same factor, so differences between cells come from the
    // calibration and not from the inputs.
    for (int i = 1; i <= kErosionDecades; ++i) {
        in.waveDirection[i] = 270.0 + 5.0 * i;
        in.waveHeightFactor[i].fill(1.0 + 0.04 * i);
        in.grainSizeFactor[i].fill(1.0 + 0.02 * i);
    }
    struct Row {
        int decade;
        std::array<double, 7> rates;  // cells 1, 2, 3, 4, 5, 9, 10
    };
    // The rates stand in the order of kSandyCells, since the loop below uses one index for both.
    // Cell 3 shows why three decades are checked: it erodes by 1.65 in decade 1, hardly at all
    // (0.19) in decade 5, and accretes by 1.76 in decade 10. The literals need their full length
    // for a tolerance of 1e-12.
    const Row rows[] = {
        {1,
         {1.6708931456029799, 1.2746048758819231, 1.6528158594489004, 0.3734305496129382,
          -0.84094864762872135, 0.73306759968195723, 1.2580441754980742}},
        {5,
         {1.2616907464800582, 1.0417852062879454, 0.19407617136351507, -0.9586257656740671,
          -1.2727149791866135, 1.0000000000000002, 0.9515936799610788}},
        {10,
         {0.27641683291839858, 0.57702318489341309, -1.76269630511057, -1.6516223226267901,
          -0.032085938032011985, 1.4900000000000004, 0.43235659396722292}},
    };
    const ErosionModel m = RunBase(in);
    for (const Row& row : rows) {
        SCOPED_TRACE("decade " + std::to_string(row.decade));
        for (std::size_t k = 0; k < kSandyCells.size(); ++k) {
            SCOPED_TRACE(kSandyCells[k]);
            EXPECT_NEAR(m.Rate(kSandyCells[k], row.decade), row.rates[k], 1e-12);
        }
    }
}

// Nourishment counts in decades: the value 3 protects decades 1 to 3. An eroding cell is then held
// at 0 and returns to its full rate in decade 4. An accreting cell keeps its -0.6 throughout, as
// protection must not take away natural gain. The Bruun term is 0 in both while protected.
TEST(ErosionModelTest, NourishedCellHoldsWhileProtected) {
    ErosionInputs in;
    in.seaLevelRise = 0.01;
    in.beachNourishment[1] = 3;  // erodes
    in.beachNourishment[5] = 3;  // accretes
    const ErosionModel m = RunBase(in);
    for (int i = 1; i <= kErosionDecades; ++i) {
        SCOPED_TRACE("decade " + std::to_string(i));
        EXPECT_EQ(m.Rate(1, i), i <= 3 ? 0.0 : m.CrossShoreRate(1, i) + m.LongshoreRate(1, i));
        EXPECT_NEAR(m.Rate(5, i), -0.6, 1e-12);
        // Comparing two truth values checks both directions: the Bruun term is exactly 0 up to
        // decade 3 and not 0 from decade 4 on. Cell 2, which is not nourished, has the term in
        // every decade.
        EXPECT_EQ(m.BruunRate(1, i) == 0.0, i <= 3);
        EXPECT_EQ(m.BruunRate(5, i) == 0.0, i <= 3);
        EXPECT_GT(m.BruunRate(2, i), 0.0);
    }
    EXPECT_NEAR(m.Rate(1, 4), 1.7, 1e-12);
    // Seven unprotected decades at 1.7 m a year give 7 x 17 = 119. The sea-level rise of 0.01 does
    // not enter here, because the Bruun term is kept out of the horizontal retreat.
    EXPECT_NEAR(m.HorizontalRetreat(1, 10), 7 * 17.0, 1e-9);
}

TEST(ErosionModelTest, DredgingStopsOnlyAccretionInTheBay) {
    CalibrationParameters cal;
    // The calibration array counts from 0 while the accessors take cell numbers from 1, so index 5
    // is cell 6. Without this change all three bay cells would accrete and the eroding case would
    // go untested.
    cal.CurrentErosionRate[5] = 2.0;  // cell 6 erodes in every decade
    struct Row {
        int period;
        int lastDredgedDecade;
    };
    // Only whole decades count, rounded down: a period of 35 years still ends with decade 3, as 30
    // years does.
    for (const Row row : {Row{0, 0}, Row{30, 3}, Row{35, 3}, Row{100, 10}}) {
        SCOPED_TRACE(row.period);
        ErosionInputs in;
        in.dredgingPeriod = row.period;
        const ErosionModel m = RunBase(in, cal);
        const ErosionModel undredged = RunBase({}, cal);
        for (int i = 1; i <= kErosionDecades; ++i) {
            SCOPED_TRACE(i);
            EXPECT_GT(m.Rate(6, i), 0.0);
            // Exact equality on purpose: dredging must leave an eroding cell alone, not merely
            // change it little.
            EXPECT_EQ(m.Rate(6, i), undredged.Rate(6, i));
            for (int c : {7, 8}) {
                // The next expectation means something only for a cell that would accrete without
                // dredging, so the test stops here if the calibration no longer provides one.
                ASSERT_LT(undredged.Rate(c, i), 0.0);
                EXPECT_EQ(m.Rate(c, i), i <= row.lastDredgedDecade ? 0.0 : undredged.Rate(c, i));
            }
        }
    }
}

// Decade-1 cost totals: exact closed forms for the base case (tolerance 1e-12).
TEST(ErosionModelTest, CostRules) {
    // Sum over the sandy cells of length x current rate: 201.5 km m/yr.
    constexpr double kSandyLengthRate = 201.5;
    struct Row {
        const char* name;
        CoastalOption option;
        int nourishAll;  // BeachNourishment of every sandy cell
        int dredging;
        double nourishment;
        double dredgingCost;
    };
    // Each cost is length x rate x 0.125 summed over the cells. Protect pays the full sum where
    // cells are nourished, 201.5 x 0.125 = 25.1875, and nothing where none is. Adapt pays 15 % of
    // it, about 3.778, whether or not cells are nourished, and Retreat pays nothing. One nourished
    // decade is enough here, as the total takes decade 1 alone. Accretion makes the dredging cost
    // negative, and a period of 9 years contains no whole decade and so costs 0.
    const Row rows[] = {
        {"retreat", CoastalOption::kRetreat, 0, 0, 0.0, 0.0},
        {"retreat, nourished", CoastalOption::kRetreat, 5, 0, 0.0, 0.0},
        {"adapt", CoastalOption::kAdapt, 0, 0, 0.15 * kSandyLengthRate * 0.125, 0.0},
        {"adapt, nourished", CoastalOption::kAdapt, 5, 0, 0.15 * kSandyLengthRate * 0.125, 0.0},
        {"protect, none", CoastalOption::kProtect, 0, 0, 0.0, 0.0},
        {"protect, all", CoastalOption::kProtect, 1, 0, kSandyLengthRate * 0.125, 0.0},
        // Bay rates -2.5, -5, -3.75 over 15, 10, 15 km.
        {"dredged 10 years", CoastalOption::kRetreat, 0, 10, 0.0, -143.75 * 0.125},
        {"dredged 9 years", CoastalOption::kRetreat, 0, 9, 0.0, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ErosionInputs in;
        in.option = row.option;
        in.dredgingPeriod = row.dredging;
        for (int c : kSandyCells)
            in.beachNourishment[c] = row.nourishAll;
        const ErosionModel m = RunBase(in);
        EXPECT_NEAR(m.NourishmentCostTotal(), row.nourishment, 1e-12);
        EXPECT_NEAR(m.DredgingCostTotal(), row.dredgingCost, 1e-12);
    }
}

// The cost terms use the unprotected rates, the Bruun term included.
TEST(ErosionModelTest, CostsUseUnprotectedRates) {
    // Nourishment and dredging cover all ten decades, so the protected rates never show the
    // erosion being paid for. A cost taken from Rate instead of the unprotected parts would come
    // out far too low here.
    ErosionInputs in;
    in.option = CoastalOption::kProtect;
    in.seaLevelRise = 0.003;
    in.dredgingPeriod = 100;
    for (int c : kSandyCells)
        in.beachNourishment[c] = 10;
    const ErosionModel m = RunBase(in);
    double nourishment = 0.0;
    double dredging = 0.0;
    for (int c : kSandyCells) {
        // The unprotected rate is rebuilt by hand: the current rate, which the unchanged wave
        // climate reproduces, plus the sea-level rise divided by calibration factor x slope 0.015.
        nourishment +=
            kCellLength[c] * (kCurrentRate[c] + 0.003 / (m.CalibrationFactor(c) * 0.015)) * 0.125;
        // The shown rate is 0 for the eroding cells and stays -0.6 for cell 5, never positive,
        // although the cost above is charged on the unprotected rate.
        EXPECT_EQ(m.Rate(c, 1) > 0.0, false);
    }
    for (int c : kBayCells)
        dredging += kCellLength[c] * (m.MarineRate(c, 1) + m.AlluvialRate(c, 1) + 0.6) * 0.125;
    EXPECT_NEAR(m.NourishmentCostTotal(), nourishment, 1e-9);
    EXPECT_NEAR(m.DredgingCostTotal(), dredging, 1e-12);
    EXPECT_GT(m.NourishmentCost(1, 10), 0.0);  // every decade is costed, only the first summed
}

TEST(ErosionModelTest, DiversionCanal) {
    ErosionInputs in;
    in.diversionCanal = true;
    const ErosionModel m = RunBase(in);
    for (int c : kSandyCells) {
        SCOPED_TRACE(c);
        // 50000 m3 a year over 25 km and 10 m of active height: 0.2 m/yr less erosion.
        EXPECT_NEAR(m.Rate(c, 1), kCurrentRate[c] - (c == 4 ? 0.2 : 0.0), 1e-12);
    }
    EXPECT_DOUBLE_EQ(m.AlluvialFactor(1), 1.5 * 0.4);
    EXPECT_DOUBLE_EQ(m.Rate(7, 1), -2.0 + 0.6 * -2.0);
}

TEST(ErosionModelTest, AlluvialSupplyFollowsAgricultureAndWorks) {
    ErosionModel m;
    CalibrationParameters cal;
    ErosionInputs in;
    // Calibrate alone is enough before asking for the supply; no Run is needed. The inputs and the
    // calibration block are passed again with each call, which is why the later changes to them
    // take effect without calibrating anew.
    m.Calibrate(in, cal);
    EXPECT_DOUBLE_EQ(m.AlluvialSupply(0.0, in, cal), -1.5);
    EXPECT_DOUBLE_EQ(m.AlluvialSupply(10.0, in, cal), -1.5);
    // The shift adds 0.15 to a supply of 1.5 when the first argument is 10, and nothing when it is
    // -5. With a shift of 0 the first argument makes no difference, as the two calls above show.
    in.agricultureShift = 2856.0;  // twice the agricultural area: +10 % of the supply
    EXPECT_DOUBLE_EQ(m.AlluvialSupply(10.0, in, cal), -1.65);
    EXPECT_DOUBLE_EQ(m.AlluvialSupply(-5.0, in, cal), -1.5);
    in.agricultureShift = 0.0;
    // The works multiply: 0.4 for the canal, 0.5 for the regulator as set in the calibration
    // block, and 0.4 for the reservoir. That leaves -1.5 x 0.08 = -0.12.
    in.regulator = in.reservoir = in.diversionCanal = true;
    cal.RegulatorFactor = 0.5;
    EXPECT_DOUBLE_EQ(m.AlluvialSupply(10.0, in, cal), -1.5 * 0.4 * 0.5 * 0.4);
}

// Mining is spread over neighbours: half is taken from the mined cell and a quarter from each cell
// beside it, then divided by the cell's length in metres. Of 10000 m3 in cell 3, cell 2 loses 2500
// over 30000 m. Cells 1 and 5 lie too far away and lose nothing.
TEST(ErosionModelTest, SedimentBudget) {
    ErosionInputs in;
    in.miningCell3 = 10000.0;
    in.miningCell9 = 20000.0;
    struct Row {
        int cell;
        double expected;  // m3 per m per year
    };
    const Row rows[] = {
        {1, 0.0}, {2, -2500.0 / 30000.0},  {3, -5000.0 / 30000.0}, {4, -2500.0 / 25000.0},
        {5, 0.0}, {9, -10000.0 / 20000.0}, {10, -5000.0 / 20000.0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cell);
        EXPECT_DOUBLE_EQ(ErosionModel::SedimentBudget(row.cell, 0.0, in), row.expected);
    }
    // Population growth takes material too: 100000 x 0.35 x 0.2 = 7000 m3 over the 25000 m of cell
    // 4, or 0.28 m3 per metre. Mining control leaves a fifth of that, 0.056.
    ErosionInputs people;
    EXPECT_DOUBLE_EQ(ErosionModel::SedimentBudget(4, 100000.0, people),
                     -100000.0 * 0.35 * 0.2 / 25000.0);
    people.miningControl = true;
    EXPECT_DOUBLE_EQ(ErosionModel::SedimentBudget(4, 100000.0, people),
                     -100000.0 * 0.35 * 0.2 * 0.2 / 25000.0);
}

// Relative sea level per cell: groundwater abstraction and oil and gas production add
// their subsidence; tectonic lift takes off. Tolerance 1e-15.
TEST(ErosionModelTest, RelativeSeaLevel) {
    struct Row {
        const char* name;
        bool oil2, oil9;
        int groundwaterCell;
        CellValues extra;  // per cell, m per year above the sea-level rise
    };
    // Oil and gas lower the producing cell by 0.005 and the cells on both sides by 0.00165, a
    // third of it rounded. Groundwater abstraction affects its own cell alone.
    const Row rows[] = {
        {"oil and gas in cell 9",
         false,
         true,
         0,
         {0, 0, 0, 0, 0, 0, 0, 0, 0.00165, 0.005, 0.00165}},
        {"oil and gas in cell 2",
         true,
         false,
         0,
         {0, 0.00165, 0.005, 0.00165, 0, 0, 0, 0, 0, 0, 0}},
        {"groundwater in cell 7", false, false, 7, {0, 0, 0, 0, 0, 0, 0, 0.003, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ErosionInputs in;
        // Rise less lift gives 0.008 for a cell without subsidence; with oil and gas in cell 9
        // that cell gets 0.013. Decades 1 and 10 are both read because the rate must not grow with
        // time.
        in.seaLevelRise = 0.01;
        in.tectonicLift = 0.002;
        in.oilGasCell2 = row.oil2;
        in.oilGasCell9 = row.oil9;
        if (row.groundwaterCell > 0)
            in.groundwater[row.groundwaterCell] = true;
        const ErosionModel m = RunBase(in);
        for (int c = 1; c <= kErosionCells; ++c) {
            SCOPED_TRACE(c);
            for (int i : {1, 10})
                EXPECT_NEAR(m.RelativeSeaLevelRate(c, i), 0.008 + row.extra[c], 1e-15);
            EXPECT_NEAR(m.BruunRate(c, 1),
                        (0.008 + row.extra[c]) / (m.CalibrationFactor(c) * 0.015), 1e-12);
            // The rise reaches the total through the vertical part, so the total has to be the sum
            // of both parts and not the horizontal retreat alone.
            EXPECT_NEAR(m.TotalRetreat(c, 10),
                        m.HorizontalRetreat(c, 10) + m.VerticalRetreat(c, 10), 1e-12);
        }
    }
}

// Looks at the ends of the calculation: an infinity or NaN in a rate carries on into the retreat,
// cost and loss sums, so the steps before them need no check of their own. Slot 0 is included.
bool AllFinite(const ErosionModel& m) {
    for (int c = 1; c <= kErosionCells; ++c)
        for (int i = 0; i <= kErosionDecades; ++i)
            if (!std::isfinite(m.TotalRetreat(c, i)) || !std::isfinite(m.NourishmentCost(c, i)))
                return false;
    return std::isfinite(m.NourishmentCostTotal()) && std::isfinite(m.DredgingCostTotal()) &&
           std::isfinite(m.Loss100()) && std::isfinite(m.TransportCoefficient());
}

// Zero divisors fall back to their defaults; no sandy cell valid keeps the coefficient 1.
TEST(ErosionModelTest, DegenerateCalibrationStaysFinite) {
    // Sea-level rise, Adapt and dredging are all switched on so that the divisors matter: the
    // slope enters the Bruun term, and Adapt charges a cost even without nourishment. In a plain
    // base case the totals would be 0 and agree whatever the fallback did.
    ErosionInputs in;
    in.seaLevelRise = 0.01;
    in.option = CoastalOption::kAdapt;
    in.dredgingPeriod = 50;
    const ErosionModel reference = RunBase(in);

    CalibrationParameters zeroHeight;
    zeroHeight.ActiveHeight = 0.0;
    CalibrationParameters zeroSlope;
    zeroSlope.AverageSlope = 0.0;
    ErosionInputs zeroGrain = in;
    for (auto& decade : zeroGrain.grainSizeFactor)
        decade.fill(0.0);
    struct Row {
        const char* name;
        ErosionInputs in;
        CalibrationParameters cal;
    };
    // Results must equal the reference exactly, not just be finite: a zero height or slope has to
    // be replaced by the same default the reference uses, and a zero grain factor by 1, before
    // anything is divided.
    for (const Row& row : {Row{"active height 0", in, zeroHeight}, Row{"slope 0", in, zeroSlope},
                           Row{"grain size 0", zeroGrain, {}}}) {
        SCOPED_TRACE(row.name);
        const ErosionModel m = RunBase(row.in, row.cal);
        ASSERT_TRUE(AllFinite(m));
        EXPECT_EQ(m.Loss100(), reference.Loss100());
        EXPECT_EQ(m.NourishmentCostTotal(), reference.NourishmentCostTotal());
    }

    // Equal sandy rates: every D is 0 and no cell can be calibrated.
    CalibrationParameters flat;
    // With all sandy rates at 1.0 the mean is 1.0 too and no longshore part is left to calibrate
    // on. The cells are marked not valid, their factors stay at 1, and slot 0 of the longshore
    // rate holds 0.001 instead of 0.
    for (int c : kSandyCells)
        flat.CurrentErosionRate[c - 1] = 1.0;
    const ErosionModel m = RunBase(in, flat);
    ASSERT_TRUE(AllFinite(m));
    EXPECT_EQ(m.TransportCoefficient(), 1.0);
    for (int c : kSandyCells) {
        SCOPED_TRACE(c);
        EXPECT_FALSE(m.CalibrationValid(c));
        EXPECT_EQ(m.CalibrationFactor(c), 1.0);
        EXPECT_EQ(m.LongshoreRate(c, 0), 0.001);
    }
    // Equal rates whose mean is off by a rounding residue stay finite too.
    for (int c : kSandyCells)
        flat.CurrentErosionRate[c - 1] = 1.3;
    EXPECT_TRUE(AllFinite(RunBase(in, flat)));
}

// A run depends on its inputs only: the calibration values belong to the model, and a
// second run on the same model starts over.
TEST(ErosionModelTest, RunsAreIndependent) {
    ErosionInputs in;
    in.seaLevelRise = 0.004;
    in.populationIncrease.fill(150.0);
    const ErosionModel fresh = RunBase(in);

    CalibrationParameters other;
    // These rates differ from the defaults in sandy and bay cells alike, so values left over would
    // show. The bay rates 1, 2 and -3 average 0, while the defaults average -3.
    other.CurrentErosionRate = {3, -1, 2, 0.5, 0.1, 1, 2, -3, 0.2, 1.1};
    ErosionInputs busy = in;
    busy.beachNourishment[2] = 4;
    busy.dredgingPeriod = 60;
    busy.option = CoastalOption::kProtect;
    ErosionModel reused;
    reused.Run(busy, other);
    ErosionModel bystander;
    bystander.Run(busy, other);
    // The order matters: this run comes after the bystander's. If models shared their calibration
    // values, it would overwrite them and the bystander would no longer match a new model with the
    // same inputs.
    reused.Run(in, {});

    EXPECT_EQ(bystander.AlluvialMean(), RunBase(busy, other).AlluvialMean());
    EXPECT_EQ(reused.TransportCoefficient(), fresh.TransportCoefficient());
    EXPECT_EQ(reused.AlluvialMean(), fresh.AlluvialMean());
    for (int c = 1; c <= kErosionCells; ++c) {
        SCOPED_TRACE(c);
        for (int i = 0; i <= kErosionDecades; ++i) {
            EXPECT_EQ(reused.Rate(c, i), fresh.Rate(c, i));
            EXPECT_EQ(reused.TotalRetreat(c, i), fresh.TotalRetreat(c, i));
        }
    }
    EXPECT_EQ(reused.NourishmentCostTotal(), fresh.NourishmentCostTotal());
    EXPECT_EQ(reused.DredgingCostTotal(), fresh.DredgingCostTotal());
}

// Every value a model shows, equal to the last bit.
void ExpectSameModel(const ErosionModel& got, const ErosionModel& want) {
    using Series = double (ErosionModel::*)(int, int) const;
    // Pointers to the accessors let one loop compare each series over all cells and slots, row 0
    // and slot 0 included. A new accessor is compared only once it is added here.
    const std::pair<const char*, Series> series[] = {
        {"rate", &ErosionModel::Rate},
        {"longshore", &ErosionModel::LongshoreRate},
        {"potential", &ErosionModel::TransportPotential},
        {"gradient", &ErosionModel::TransportGradient},
        {"marine", &ErosionModel::MarineRate},
        {"alluvial", &ErosionModel::AlluvialRate},
        {"marine volume", &ErosionModel::MarineVolume},
        {"budget volume", &ErosionModel::BudgetVolume},
        {"cross-shore", &ErosionModel::CrossShoreRate},
        {"sea level", &ErosionModel::RelativeSeaLevelRate},
        {"Bruun", &ErosionModel::BruunRate},
        {"horizontal", &ErosionModel::HorizontalRetreat},
        {"vertical", &ErosionModel::VerticalRetreat},
        {"total", &ErosionModel::TotalRetreat},
        {"nourishment", &ErosionModel::NourishmentCost},
        {"dredging", &ErosionModel::DredgingCost},
    };
    // Comparing bytes is stricter than ==, which takes 0.0 and -0.0 as equal, and it also accepts
    // two NaNs with the same bits, which == would reject.
    const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (const auto& [name, value] : series) {
        for (int c = 0; c < kCellRows; ++c) {
            for (int i = 0; i < kErosionSlots; ++i) {
                EXPECT_TRUE(same((got.*value)(c, i), (want.*value)(c, i)))
                    << name << " of cell " << c << " in slot " << i << ": " << (got.*value)(c, i)
                    << ", fresh " << (want.*value)(c, i);
            }
        }
    }
    for (int c = 0; c < kCellRows; ++c) {
        EXPECT_TRUE(same(got.CalibrationFactor(c), want.CalibrationFactor(c))) << c;
        EXPECT_TRUE(same(got.GrainCoefficient(c), want.GrainCoefficient(c))) << c;
        EXPECT_EQ(got.CalibrationValid(c), want.CalibrationValid(c)) << c;
    }
    for (int i = 0; i < kErosionSlots; ++i)
        EXPECT_TRUE(same(got.AlluvialFactor(i), want.AlluvialFactor(i))) << i;
    for (const auto& [name, value] :
         {std::pair{"coefficient", &ErosionModel::TransportCoefficient},
          std::pair{"mean rate", &ErosionModel::MeanRate},
          std::pair{"alluvial mean", &ErosionModel::AlluvialMean},
          std::pair{"alluvial agriculture", &ErosionModel::AlluvialAgriculture},
          std::pair{"alluvial rest", &ErosionModel::AlluvialRest},
          std::pair{"nourishment total", &ErosionModel::NourishmentCostTotal},
          std::pair{"dredging total", &ErosionModel::DredgingCostTotal},
          std::pair{"loss 10", &ErosionModel::Loss10},
          std::pair{"loss 100", &ErosionModel::Loss100}}) {
        EXPECT_TRUE(same((got.*value)(), (want.*value)())) << name;
    }
}

// A model that runs case after case keeps what a run computed from the scenario and the
// calibration alone for the next run with the same inputs to it. Runs in turn through one
// model (each input of those parts changed alone, changed back, kept, and the strategy's
// inputs changed under a kept scenario) show what fresh models show, to the last bit.
TEST(ErosionModelTest, RunAfterRunAsAFreshModel) {
    planning::ScenarioParameters parameters;
    const WaveSines table = WaveSines::For(parameters);
    planning::Scenario high("", "");
    ASSERT_TRUE(high.SetSandTransport(1.0));
    const ErosionInputs waves =
        MakeErosionInputs(high, planning::Strategy("S", "", nullptr), parameters);
    ErosionInputs base;
    base.seaLevelRise = 0.004;
    base.populationIncrease.fill(120.0);
    CalibrationParameters other;
    other.CurrentErosionRate = {3, -1, 2, 0.5, 0.1, 1, 2, -3, 0.2, 1.1};
    CalibrationParameters height;
    height.ActiveHeight = 8.0;

    struct Step {
        const char* what;
        ErosionInputs in;
        CalibrationParameters cal;
    };
    std::vector<Step> steps = {{"base", base, {}}, {"base again", base, {}}};
    // Each step starts again from the base inputs, so going from one step to the next also undoes
    // the previous change. A value kept from the step before then shows up as a difference from
    // the new model.
    const auto change = [&](const char* what, auto&& edit, CalibrationParameters cal = {}) {
        ErosionInputs in = base;
        edit(in);
        steps.push_back({what, in, cal});
    };
    change("population", [](ErosionInputs& in) { in.populationIncrease[4] = 130.0; });
    change("population 0", [](ErosionInputs& in) { in.populationIncrease.fill(0.0); });
    // Zero and negative zero compare equal but differ in their bits. This step follows the one
    // with 0.0 directly, so values kept because the inputs looked equal must still match a new
    // model bit for bit.
    change("population -0", [](ErosionInputs& in) { in.populationIncrease.fill(-0.0); });
    change("mining in cell 3", [](ErosionInputs& in) { in.miningCell3 = 4000.0; });
    change("mining in cell 9", [](ErosionInputs& in) { in.miningCell9 = 4000.0; });
    // Repeats the mining volume of the step before and adds the control, so the flag is the one
    // input that differs between the two runs.
    change("mining control", [](ErosionInputs& in) {
        in.miningCell9 = 4000.0;
        in.miningControl = true;
    });
    change("diversion canal", [](ErosionInputs& in) { in.diversionCanal = true; });
    change("waves and grain", [&](ErosionInputs& in) {
        in.waveDirection = waves.waveDirection;
        in.waveHeightFactor = waves.waveHeightFactor;
        in.grainSizeFactor = waves.grainSizeFactor;
    });
    change("one grain size", [&](ErosionInputs& in) {
        in.waveDirection = waves.waveDirection;
        in.waveHeightFactor = waves.waveHeightFactor;
        in.grainSizeFactor = waves.grainSizeFactor;
        // One cell in one decade differs from the step before. A comparison of inputs that looked
        // at the first decade or at the wave directions alone would miss it.
        in.grainSizeFactor[7][3] = 1.5;
    });
    change("current waves", [](ErosionInputs& in) { in.waveHeightCurrent[3] = 1.2; });
    const auto asBase = [](ErosionInputs&) {};
    change("calibration", asBase, other);
    // Uses the same calibration and scenario inputs as the step before, so kept values may be used
    // again here. The strategy's inputs change all the same and have to take full effect.
    change(
        "calibration kept, strategy",
        [](ErosionInputs& in) {
            in.beachNourishment[2] = 4;
            in.dredgingPeriod = 60;
            in.option = CoastalOption::kProtect;
            in.groundwater[7] = true;
            in.oilGasCell9 = true;
            in.regulator = in.reservoir = true;
            in.agricultureShift = 300.0;
        },
        other);
    change("active height", asBase, height);
    steps.push_back({"base at the end", base, {}});

    // Both ways of getting sines are covered: with a null pointer the model computes them itself.
    // The cast gives both list elements the same pointer type, without which the loop would not
    // compile.
    for (const WaveSines* sines : {static_cast<const WaveSines*>(nullptr), &table}) {
        SCOPED_TRACE(sines != nullptr ? "shared sines" : "own sines");
        ErosionModel reused(sines);
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            reused.Run(step.in, step.cal);
            ErosionModel fresh(sines);
            fresh.Run(step.in, step.cal);
            ExpectSameModel(reused, fresh);
        }
    }
}

// Models on several threads at once give what they give alone.
TEST(ErosionModelTest, ConcurrentRunsAgree) {
    constexpr int kThreads = 4;
    std::array<CalibrationParameters, kThreads> cal;
    std::array<ErosionInputs, kThreads> in;
    std::array<double, kThreads> expected{};
    // Every thread gets its own calibration, sea-level rise and dredging period, so a value
    // leaking from one model into another would change a sum. The expected sums are computed
    // beforehand, one model at a time.
    for (int t = 0; t < kThreads; ++t) {
        cal[t].CurrentErosionRate[0] = 1.0 + 0.5 * t;
        cal[t].CurrentErosionRate[6] = -1.0 - t;
        in[t].seaLevelRise = 0.001 * t;
        in[t].option = CoastalOption::kAdapt;
        in[t].dredgingPeriod = 10 * t;
        const ErosionModel alone = RunBase(in[t], cal[t]);
        expected[t] = alone.Loss100() + alone.DredgingCostTotal();
    }
    std::array<double, kThreads> got{};
    {
        // A jthread joins when it is destroyed, so the enclosing block ends only after all threads
        // have finished and got can be read without a race. Each thread writes just its own
        // element. The index is captured by value because the loop goes on changing it.
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                ErosionModel m;
                // Repeating the run makes the threads overlap for longer and also exercises the
                // values a model keeps between runs with equal inputs.
                for (int k = 0; k < 200; ++k)
                    m.Run(in[t], cal[t]);
                got[t] = m.Loss100() + m.DredgingCostTotal();
            });
        }
    }
    EXPECT_EQ(got, expected);
}

// The shared table of wave sines holds the directions the scenarios give (so a moderate
// or high change of sand transport finds them all), and a run that reads its sines from
// the table, or meets a direction the table lacks, ends bit for bit where a run that
// computes every sine itself ends.
TEST(ErosionModelTest, SharedWaveSinesChangeNoBit) {
    planning::ScenarioParameters parameters;
    // Set before the table is built, since the table takes its directions from these parameters.
    // The inputs below must come from the same parameters, or their directions would not be found.
    parameters.WaveDirectionModerate = 300;
    const WaveSines table = WaveSines::For(parameters);
    const planning::Strategy strategy("S", "", nullptr);
    std::vector<std::pair<std::string, ErosionInputs>> inputs;
    for (const double sand : {0.0, 0.5, 1.0}) {
        planning::Scenario scenario("", "");
        ASSERT_TRUE(scenario.SetSandTransport(sand));
        inputs.emplace_back("sand transport " + std::to_string(sand),
                            MakeErosionInputs(scenario, strategy, parameters));
        for (int i = 1; i <= kErosionDecades; ++i) {
            SCOPED_TRACE(inputs.back().first + ", decade " + std::to_string(i));
            EXPECT_NE(table.Find(inputs.back().second.waveDirection[i]), nullptr);
        }
    }
    ErosionInputs elsewhere;
    // Gives 271.5 degrees in decade 1 up to 285 in decade 10. Only decade 1 is asserted to be
    // absent from the table, which is enough to make the run meet a direction it can't look up.
    for (int i = 1; i <= kErosionDecades; ++i)
        elsewhere.waveDirection[i] = 270.0 + 1.5 * i;
    EXPECT_EQ(table.Find(elsewhere.waveDirection[1]), nullptr);
    inputs.emplace_back("directions not in the table", elsewhere);

    // Comparing the bits as integers tells 0.0 from -0.0, and a failure prints the two patterns
    // even when the numbers would look the same in decimal.
    const auto bits = [](double v) {
        std::uint64_t b = 0;
        std::memcpy(&b, &v, sizeof b);
        return b;
    };
    for (const auto& [what, in] : inputs) {
        SCOPED_TRACE(what);
        ErosionModel own;
        ErosionModel shared(&table);
        own.Run(in, {});
        shared.Run(in, {});
        for (int c = 1; c <= kErosionCells; ++c) {
            for (int i = 0; i < kErosionSlots; ++i) {
                EXPECT_EQ(bits(shared.TotalRetreat(c, i)), bits(own.TotalRetreat(c, i)));
                EXPECT_EQ(bits(shared.NourishmentCost(c, i)), bits(own.NourishmentCost(c, i)));
            }
        }
        EXPECT_EQ(bits(shared.Loss100()), bits(own.Loss100()));
    }
}

}  // namespace
}  // namespace engine
