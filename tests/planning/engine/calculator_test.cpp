#include "planning/engine/calculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "planning/data/planning_objects.h"
#include "planning/data/user_selections_file.h"
#include "planning/engine/model_values.h"
#include "planning/engine/year_file.h"

namespace engine {
namespace {

// Each calculator gets its own freshly loaded set. Load problems are not reported here;
// YearFilesAreThere checks them, so look at that test first when many others fail.
HydrologyYearFiles ShippedYearFiles() {
    return HydrologyYearFiles::LoadFrom(std::filesystem::path(KAVRA_SOURCE_DIR) / "data");
}

// The predefined planning state with the engine installed.
class CalculatorTest : public testing::Test {
  protected:
    // The calculator is constructed while objects is still empty, since the predefined objects are
    // built in the body. It relies on values and objects being declared before it, because members
    // are initialized in declaration order.
    CalculatorTest() : calculator(values, objects, ShippedYearFiles()) {
        objects.BuildPredefined();
        objects.SetCalculator(&calculator);
    }

    // The name must belong to an existing case. The reference is to the case held in objects, so
    // changes made through it stay visible for the rest of the test.
    planning::Case& CaseNamed(std::string_view name) {
        planning::Case* c = objects.FindCase(name);
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }

    ModelValues values;
    planning::PlanningObjects objects;
    Calculator calculator;
};

// Also fails on NaN, even if both sides have it, because NaN never equals itself.
void ExpectSameResults(const planning::CaseResults& a, const planning::CaseResults& b) {
    for (int i = 0; i < planning::kCaseResultCount; ++i) {
        // Bit-identical: the same computation on the same inputs.
        EXPECT_EQ(a[i], b[i]) << "index " << i;
    }
}

TEST_F(CalculatorTest, YearFilesAreThere) {
    EXPECT_TRUE(calculator.YearFiles().Problems().empty());
}

TEST_F(CalculatorTest, PredefinedCasesGiveFiniteResults) {
    ASSERT_EQ(objects.Cases().Count(), 7);
    for (planning::Case& c : objects.Cases().Items()) {
        SCOPED_TRACE(c.Name());
        const planning::CaseResults& r = c.GetResults();
        EXPECT_TRUE(c.Calculated());
        for (int i = 0; i < planning::kCaseResultCount; ++i) {
            EXPECT_TRUE(std::isfinite(r[i])) << "index " << i;
        }
        // These three are exactly 0 for the predefined cases;
        // LoadedCaseKeepsItsResultsUntilCalculated relies on index 41 being so.
        EXPECT_EQ(r[15], 0.0);
        EXPECT_EQ(r[16], 0.0);
        EXPECT_EQ(r[41], 0.0);
        // Plausible magnitudes: a regional economy with income and work.
        EXPECT_GT(r[4], 0.0);
        EXPECT_GT(r[10], 0.0);
        EXPECT_GT(r[21], 0.0);
    }
}

// Counts the calculations it is asked for.
struct CountingCalculator : Calculator {
    using Calculator::Calculator;
    bool Calculate(planning::Case& c) override {
        ++calls;
        return Calculator::Calculate(c);
    }
    int calls = 0;
};

TEST_F(CalculatorTest, ResultCalculatesOnce) {
    CountingCalculator counting(values, objects, ShippedYearFiles());
    planning::Case& c = CaseNamed("EX1/CC2");
    c.SetCalculator(&counting);
    const double first = c.Result(4);
    (void)c.Result(21);
    (void)c.GetResults();
    EXPECT_EQ(counting.calls, 1);

    // A cleared flag calculates again, to the same numbers.
    c.ClearCalculated();
    EXPECT_EQ(c.Result(4), first);
    EXPECT_EQ(counting.calls, 2);
    c.SetCalculator(&calculator);
}

TEST_F(CalculatorTest, RefreshAfterModelValueChangeMatchesAFreshCase) {
    planning::Case& c = CaseNamed("EX2/CC0");
    // A copy, so that it still holds the old results after the recalculation below.
    const planning::CaseResults before = c.GetResults();

    // Values that feed the cached stages only: the input-output coefficients (stage 2)
    // and the emissions (stage 3).
    values.technical[0][kRetailAndServices][kRetailAndServices] += 0.05;
    // Takes away what the line above added, so the two coefficients of this sector keep their sum.
    values.primaryInput[0][kHouseholdIncome][kRetailAndServices] -= 0.05;
    values.sectorEmission[kGeneralIndustry][kToxics] *= 10.0;
    // Clearing the calculated flag would not be enough here: as ResultCalculatesOnce shows, that
    // reuses the cached stages, which would still hold the old coefficients and emissions.
    calculator.ModelValuesChanged(objects);
    EXPECT_TRUE(c.Calculated());  // recalculated at once
    const planning::CaseResults after = c.StoredResults();

    // A direct evaluation has no stages cached from before the change, so it serves as the
    // reference.
    const planning::CaseResults fresh =
        calculator.Evaluate(c.ScenarioRef(), c.StrategyRef(), c.Measures());
    ExpectSameResults(after, fresh);
    // Shows that the edits matter at all; without it, the comparison above would also pass if they
    // changed nothing.
    EXPECT_NE(after[0], before[0]);
    // Cases that were not calculated stay so until read.
    EXPECT_FALSE(CaseNamed("BASE").Calculated());
}

// A case keeps nothing of a calculator but its results: given to another calculator (one
// with other model values, or a new one where a destroyed one stood), it is calculated
// with that one's values.
TEST_F(CalculatorTest, ACaseIsCalculatedByTheCalculatorItHasNow) {
    planning::Case& c = CaseNamed("EX1/CC0");
    ModelValues otherValues = values;
    otherValues.sectorEmission[kGeneralIndustry][kToxics] *= 10.0;
    std::optional<Calculator> slot;
    slot.emplace(otherValues, objects, ShippedYearFiles());
    c.SetCalculator(&*slot);
    const planning::CaseResults other = c.GetResults();
    slot.reset();
    slot.emplace(values, objects, ShippedYearFiles());
    c.SetCalculator(&*slot);
    c.ClearCalculated();
    ExpectSameResults(c.GetResults(),
                      calculator.Evaluate(c.ScenarioRef(), c.StrategyRef(), c.Measures()));
    EXPECT_NE(c.StoredResults(), other);
    c.SetCalculator(&calculator);
}

// What a view of one case reads (the evaluator EvaluatorFor makes again) is what the
// calculation that gave the case its results computed, alone or in a batch: the same
// results, concentrations and erosion, bit for bit.
TEST_F(CalculatorTest, AViewsEvaluatorIsTheCalculationLetGo) {
    std::vector<planning::Case*> cases;
    for (planning::Case& c : objects.Cases().Items())
        cases.push_back(&c);
    calculator.CalculateCases(cases);
    for (planning::Case* c : cases) {
        SCOPED_TRACE(c->Name());
        // The evaluator a case kept before its results were all it kept.
        CaseEvaluator kept(calculator.Context(), c->ScenarioRef(), c->StrategyRef(), c->Measures());
        kept.RunAll();
        planning::CaseResults keptResults{};
        kept.FillResults(keptResults);
        ExpectSameResults(c->StoredResults(), keptResults);

        const std::unique_ptr<CaseEvaluator> again = calculator.EvaluatorFor(*c);
        planning::CaseResults results{};
        again->FillResults(results);
        ExpectSameResults(results, keptResults);
        Concentrations fromView{};
        Concentrations fromKept{};
        calculator.GetConcentrations(*c, fromView);
        kept.GetConcentrations(fromKept);
        EXPECT_EQ(fromView, fromKept);
        for (int cell = 1; cell <= planning::kErosionCellCount; ++cell) {
            for (int slot = 0; slot <= 10; ++slot) {
                EXPECT_EQ(again->Erosion().TotalRetreat(cell, slot),
                          kept.Erosion().TotalRetreat(cell, slot));
                EXPECT_EQ(again->Erosion().VerticalRetreat(cell, slot),
                          kept.Erosion().VerticalRetreat(cell, slot));
            }
        }
    }
}

// Other tests use Evaluate as the reference for a case, which holds only as long as both routes
// give identical results.
TEST_F(CalculatorTest, CaseAndPairEvaluationAgree) {
    for (planning::Case& c : objects.Cases().Items()) {
        SCOPED_TRACE(c.Name());
        ExpectSameResults(c.GetResults(),
                          calculator.Evaluate(c.ScenarioRef(), c.StrategyRef(), c.Measures()));
    }
}

TEST_F(CalculatorTest, MissingObjectsFallBackToTheBaseObjects) {
    const planning::CaseResults base = CaseNamed("BASE").GetResults();
    ExpectSameResults(calculator.Evaluate(nullptr, nullptr, nullptr), base);

    // A state without the well-known objects evaluates with the built-in copies.
    planning::PlanningObjects empty;
    // Uses the same model values, so the planning objects are the only difference from the
    // fixture's calculator.
    Calculator bare(values, empty, ShippedYearFiles());
    ExpectSameResults(bare.Evaluate(nullptr, nullptr, nullptr), base);
}

TEST_F(CalculatorTest, ConcentrationsBeforeAnyCalculation) {
    // The water-quality view may ask a case that was never calculated: its stages must
    // still see the case's hydrology, as they do after a calculation.
    planning::Case& c = CaseNamed("EX1/CC0");
    Concentrations early{};
    // Has to come before any read of results, which would run the hydrology first and hide a wrong
    // order.
    calculator.GetConcentrations(c, early);
    c.Refresh();
    (void)c.GetResults();
    Concentrations late{};
    calculator.GetConcentrations(c, late);
    EXPECT_EQ(early, late);
}

// Items 7-15 of the user-selections file are not the engine's business here.
class NoMca : public planning::McaSection {
  public:
    void Store(core::StreamWriter&) const override {}
    // Takes no bytes, matching Store, which writes none; returning false would report a failed
    // section.
    bool Parse(core::StreamReader&, const planning::PlanningObjects&) override { return true; }
    void CommitParsed() override {}
    void ResetToBuiltIn() override {}
};

TEST_F(CalculatorTest, LoadedCaseKeepsItsResultsUntilCalculated) {
    for (planning::Case& c : objects.Cases().Items())
        (void)c.GetResults();
    // Stored results that the engine would not give, to see when they are replaced.
    planning::Case& base = CaseNamed("BASE");
    planning::CaseResults marked = base.StoredResults();
    marked[0] = -1.0;
    marked[41] = 7.0;
    base.SetResults(marked);
    NoMca mca;
    const std::vector<std::uint8_t> bytes = planning::WriteUserSelections(objects, mca, false);

    planning::PlanningObjects loaded;
    loaded.SetCalculator(&calculator);
    ASSERT_TRUE(planning::ParseUserSelections(bytes, loaded, mca, false));
    loaded.ClearAllCalculated();
    planning::Case* c = loaded.FindCase("BASE");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->StoredResults(), marked);

    c->SetCalculator(&calculator);
    EXPECT_NE(c->Result(0), -1.0);  // the first read calculates
    EXPECT_EQ(c->StoredResults()[41], 0.0);
    const planning::CaseResults fresh =
        calculator.Evaluate(c->ScenarioRef(), c->StrategyRef(), c->Measures());
    ExpectSameResults(c->StoredResults(), fresh);
}

// Result values that follow directly from the strategy, on a case of the base scenario.
TEST_F(CalculatorTest, StrategyDrivenIndices) {
    planning::Scenario* scenario = objects.FindScenario("BAUCC0");
    planning::Strategy* autonomous = objects.FindStrategy("AUTONOM");
    ASSERT_NE(scenario, nullptr);
    ASSERT_NE(autonomous, nullptr);
    const planning::CaseResults base = calculator.Evaluate(scenario, autonomous, nullptr);

    struct Row {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*edit)(planning::Strategy&);
        int index;
        double expected;  // < 0: the base case's shortage days
    };
    const Row rows[] = {
        {"no sanctuary", [](planning::Strategy&) {}, 12, 0.0},
        {"oil and gas in cell 9",
         [](planning::Strategy& s) {
             // Edits a copy, so nothing changes in the strategy until SetEconomic hands it back.
             planning::EconomicMeasures e = s.Economic();
             e.SetOilGasCell9(true);
             s.SetEconomic(e);
         },
         36, 0.5},
        {"oil and gas in cells 2 and 9",
         [](planning::Strategy& s) {
             planning::EconomicMeasures e = s.Economic();
             e.SetOilGasCell2(true);
             e.SetOilGasCell9(true);
             s.SetEconomic(e);
         },
         36, 1.0},
        {"no groundwater abstraction", [](planning::Strategy&) {}, 29, -1.0},
        {"groundwater in every cell",
         [](planning::Strategy& s) {
             for (int cell = 1; cell <= 10; ++cell)
                 s.SetGroundwater(cell, 1);
         },
         29, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new copy for each row keeps edits from adding up and leaves the predefined strategy
        // unchanged.
        planning::Strategy edited(*autonomous);
        row.edit(edited);
        const planning::CaseResults r = calculator.Evaluate(scenario, &edited, nullptr);
        // The row with -1 leaves the strategy unedited and so expects exactly base[29]. Expected
        // values of 0 and above are taken as they are.
        const double expected = row.expected < 0.0 ? base[29] : row.expected;
        EXPECT_EQ(r[row.index], expected);
    }
    // Makes sure that the 0 expected with groundwater in every cell is a real change from the
    // base.
    EXPECT_GT(base[29], 0.0);
}

// The hazard indices from the population and land use of the development model (with
// the new residential area's 40 thousand people and 120 km2), the scenario's climate and
// the strategy's coastal option, canal and nourishment, worked from the formulas.
TEST_F(CalculatorTest, HazardIndicesFromDevelopmentAndStrategy) {
    planning::Strategy* autonomous = objects.FindStrategy("AUTONOM");
    ASSERT_NE(autonomous, nullptr);
    struct Row {
        const char* what;
        double climate;
        std::uint8_t option;
        bool newArea;
        bool canal;
        int nourishedCells;  // cells 1..k nourished for one decade
    };
    const Row rows[] = {
        {"new residential area, Protect, low climate", 0.0, planning::kCoastalProtect, true, false,
         4},
        {"Adapt, high climate, canal", 1.0, planning::kCoastalAdapt, false, true, 0},
        {"Retreat, no climate change", -1.0, planning::kCoastalRetreat, false, false, 0},
        {"Protect, high climate", 1.0, planning::kCoastalProtect, false, false, 10},
    };
    // Indexed by cell number, so entry 0 is unused; cells 1 to 10 add up to 1.
    constexpr double kCellShare[] = {0, 0.1, 0.1, 0.15, 0.35, 0.05, 0, 0, 0, 0.15, 0.1};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        planning::Scenario scenario("S", "");
        (void)scenario.SetClimateChange(row.climate, "", objects.ScenarioParams());
        planning::Strategy strategy(*autonomous);  // default land-use trend
        strategy.SetCoastal(row.option, 0.001);
        strategy.SetMeasure(planning::kMeasureNewResidentialArea, row.newArea, 1.0);
        strategy.SetMeasure(planning::kMeasureDiversionCanal, row.canal, 1.0);
        for (int cell = 1; cell <= row.nourishedCells; ++cell)
            strategy.SetBeachNourishment(cell, 1);
        const planning::CaseResults r = calculator.Evaluate(&scenario, &strategy, nullptr);

        const double c = row.climate;
        // Ten years of 2% growth turn 850 into about 1036.1, or 1076.1 with the new area.
        const double population =
            850.0 * std::exp(10.0 * std::log(1.02)) + (row.newArea ? 40.0 : 0.0);
        // Default trend: agriculture 2766, shrimp 140; the new area takes 84 and 36.
        const double farmland = row.newArea ? 2682.0 + 104.0 : 2766.0 + 140.0;
        // The rows use climates -1, 0 and 1 only. These choices give any other positive climate
        // the factors of 1, so a row with a value in between would need its own check against the
        // engine.
        const double fF = c < 0 ? 1.0 : c == 0 ? 1.2 : 1.4;
        const double fT = c < 0 ? 1.0 : c == 0 ? 1.1 : 1.3;
        const double pF = c < 0 ? 1.0 : c == 0 ? 1.5 : 2.5;
        const double pT = c < 0 ? 1.0 : c == 0 ? 1.5 : 3.0;
        const bool retreat = row.option == planning::kCoastalRetreat;
        const double typhoon = retreat ? fT : 0.3 * fF;
        const double flood = fF * (row.canal ? 0.5 : 1.0);
        const double growth = population / 850.0;
        // In the Retreat row all factors are 1, so the index is just the population growth: (1.219
        // - 1) * 100, about 21.9. In the last row, 1.219 * 0.3 * 1.4 * 3 gives about 53.6.
        EXPECT_NEAR(r[23], (growth * typhoon * pT - 1.0) * 100.0, 1e-9);
        const double peopleBase = 850.0 * (0.2 * 0.3 + 0.8 * 0.4);
        const double peopleFlood = peopleBase * growth * fT + population * 0.8 * 0.6 * flood;
        // The reference is 323 + 408 = 731. With all factors 1 the flood sum is 731 times the
        // growth, so the Retreat row gives 21.9 here too.
        EXPECT_NEAR(r[24], (peopleFlood / (peopleBase + 850.0 * 0.8 * 0.6) * pF - 1.0) * 100.0,
                    1e-9);
        const double farmFlood = farmland * 0.2 * fT + farmland * 0.4 * flood;
        // The reference area is 2966, above the 2906 of the default trend, so the Retreat row
        // comes out negative, at about -2.0.
        EXPECT_NEAR(r[27], (farmFlood / (2966.0 * 0.6) * pF - 1.0) * 100.0, 1e-9);

        double share = 1.0;
        if (row.option == planning::kCoastalProtect) {
            share = 0.0;
            // Only cells without nourishment count. With cells 1 to 4 nourished, 0.05 + 0.15 + 0.1
            // = 0.3 is left; with all ten, the loop does not run and the result is 0.
            for (int cell = row.nourishedCells + 1; cell <= 10; ++cell)
                share += kCellShare[cell];
        } else if (row.option == planning::kCoastalAdapt) {
            share = 0.2;
        }
        const double climateFactor = c < 0 ? 1.0 : c == 0 ? 2.0 : 8.0;
        EXPECT_NEAR(r[28], population * 10.0 * share * climateFactor, 1e-9);

        // Sea level s(100) and surge u(100) in m; the water-supply term always holds here.
        const double seaLevel = c < 0 ? 0.0 : 0.3 + 0.7 * c;
        const double surge = c < 0 ? 0.0 : 80.0 * c;
        const double exceedance = std::pow(10.0, seaLevel / 100.0 + surge / 100.0 - 3.4);
        // The threshold equals the 0.001 given to SetCoastal. The last row has exponent 0.01 + 0.8
        // - 3.4 = -2.59, so the term is -2.59 + 3 = 0.41. In the first row the exponent is -3.397,
        // below the threshold, and the term stays 0 instead of turning negative.
        const double coastal = row.option == planning::kCoastalProtect && exceedance > 0.001
                                   ? std::log10(exceedance / 0.001)
                                   : 0.0;
        EXPECT_NEAR(r[13], coastal + 120.0, 1e-9);
        // The tolerance can be tighter because both inputs are the engine's own results.
        EXPECT_NEAR(r[14], r[13] / r[4] * 100.0, 1e-12);
    }
}

// Divisions by the population and the regional income give 0, not NaN or infinity.
TEST_F(CalculatorTest, EmptyRegionGivesFiniteResults) {
    planning::Scenario deserted("DESERT", "");
    // A growth of -100% makes the yearly factor 0, which leaves no population to divide by.
    ASSERT_TRUE(deserted.SetPopulationGrowth(-100.0));
    // The names must match predefined strategies: a null strategy would be replaced by the base
    // one, as MissingObjectsFallBackToTheBaseObjects shows.
    for (const char* strategyName : {"AUTONOM", "EXAMPLE1", "EXAMPLE2"}) {
        SCOPED_TRACE(strategyName);
        const planning::CaseResults r =
            calculator.Evaluate(&deserted, objects.FindStrategy(strategyName), nullptr);
        for (int i = 0; i < planning::kCaseResultCount; ++i) {
            EXPECT_TRUE(std::isfinite(r[i])) << "index " << i;
        }
        EXPECT_EQ(r[17], 0.0);
        EXPECT_EQ(r[18], 0.0);
    }
}

// Every kind of case of the golden files (the predefined cases, with and without the
// regulator), beside every rainfall and climate class, changed sand transport, the coastal
// measures, salt intake and the reservoir,
// missing objects taking the stand-ins, and years that fall back to the tables: each
// evaluated in batches of the given size, with a calculator holding both year files and
// with one holding the dry year only, and compared with the case evaluated alone.
class CalculatorBatchTest : public testing::TestWithParam<std::size_t> {
  protected:
    CalculatorBatchTest() {
        objects.BuildPredefined();
        const planning::ScenarioParameters& params = objects.ScenarioParams();
        int n = 0;
        for (const double rainfall : {-1.0, 0.0, 1.0}) {
            for (const double climate : {-1.0, 0.0, 0.5, 1.0}) {
                auto s = std::make_unique<planning::Scenario>("R" + std::to_string(n++), "");
                (void)s->SetPopulationGrowth(0.5 + 0.1 * n);
                s->SetClimateChange(climate, {}, params);
                s->SetRainfall(rainfall);
                (void)objects.AddScenario(s);
            }
        }
        // Changed sand transport: the erosion of every decade under other waves.
        for (const double sand : {0.5, 1.0}) {
            auto s = std::make_unique<planning::Scenario>("W" + std::to_string(n++), "");
            (void)s->SetSandTransport(sand);
            s->SetClimateChange(0.0, {}, params);
            (void)objects.AddScenario(s);
        }
        // The coastal measures, one kind each (cases of one scenario in a row differ in
        // them alone).
        for (int j = 0; j < 3; ++j) {
            auto t = std::make_unique<planning::Strategy>("C" + std::to_string(j), "",
                                                          objects.BaseMeasures());
            t->ApplyDefaultTrend();
            planning::EconomicMeasures economic;
            economic.SetSandMiningControl(j == 1);
            economic.SetSandMiningCell3Units(static_cast<std::int16_t>(3 * j));
            economic.SetSandMiningCell9Units(static_cast<std::int16_t>(j));
            economic.SetOilGasCell9(j == 2);
            t->SetEconomic(economic);
            t->SetMeasure(planning::kMeasureDiversionCanal, j == 1, 1.0);
            t->SetCoastal(static_cast<std::uint8_t>(j), 0.001);
            t->SetBeachNourishment(2 + j, static_cast<std::int16_t>(3 + j));
            t->SetDredgingPeriod(static_cast<std::int16_t>(20 * j));
            t->SetGroundwater(7, j == 0 ? 1 : 0);
            (void)objects.AddStrategy(t);
        }
        for (int j = 0; j < 6; ++j) {
            auto t = std::make_unique<planning::Strategy>("M" + std::to_string(j), "",
                                                          objects.HighMeasures());
            t->ApplyDefaultTrend();
            t->SetMeasure(planning::kMeasureRegulator, j != 5, 1.0);
            t->SetMeasure(planning::kMeasureSaltIntake, j % 2 == 0, 1.0);
            t->SetMeasure(planning::kMeasureReservoir, j % 3 == 1, 40.0 * j);
            t->SetShift(planning::kLandAgriculture, planning::kLandShrimp, 15.0 * j);
            (void)objects.AddStrategy(t);
        }
        for (const planning::Scenario& s : objects.Scenarios().Items()) {
            for (const planning::Strategy& t : objects.Strategies().Items())
                requests.push_back({&s, &t, t.WaterQuality()});
        }
        for (const planning::Case& c : objects.Cases().Items())
            requests.push_back({c.ScenarioRef(), c.StrategyRef(), c.Measures()});
        const planning::Scenario* wet = objects.FindScenario("R8");
        const planning::Strategy* regulated = objects.FindStrategy("EXAMPLE1");
        requests.push_back({nullptr, nullptr, nullptr});
        requests.push_back({wet, nullptr, nullptr});
        requests.push_back({nullptr, regulated, nullptr});
        requests.push_back({wet, regulated, nullptr});
    }

    static HydrologyYearFiles DryYearOnly() {
        HydrologyYearFiles files;
        files.LoadFile(HydrologyYearFiles::kDryYear,
                       std::filesystem::path(KAVRA_SOURCE_DIR) / "data/hyd1989.txt");
        return files;
    }

    ModelValues values;
    planning::PlanningObjects objects;
    std::vector<CaseRequest> requests;
};

// Equal to the last bit (a sign of zero or a NaN's payload included).
void ExpectSameBits(const planning::CaseResults& batch, const planning::CaseResults& alone) {
    for (int i = 0; i < planning::kCaseResultCount; ++i) {
        EXPECT_EQ(std::memcmp(&batch[i], &alone[i], sizeof(double)), 0)
            << "r" << i << ": " << batch[i] << " in the batch, " << alone[i] << " alone";
    }
}

TEST_P(CalculatorBatchTest, EveryCaseOfABatchAsAlone) {
    const std::size_t size = GetParam();
    for (const bool bothYears : {true, false}) {
        SCOPED_TRACE(bothYears ? "both year files" : "the dry year only");
        Calculator calculator(values, objects, bothYears ? ShippedYearFiles() : DryYearOnly());
        std::vector<planning::CaseResults> batch(requests.size());
        for (std::size_t first = 0; first < requests.size(); first += size) {
            const std::size_t n = std::min(size, requests.size() - first);
            calculator.EvaluateBatch(std::span(requests).subspan(first, n),
                                     std::span(batch).subspan(first, n));
        }
        for (std::size_t i = 0; i < requests.size(); ++i) {
            const CaseRequest& r = requests[i];
            SCOPED_TRACE(testing::Message() << "pair " << i);
            ExpectSameBits(batch[i], calculator.Evaluate(r.scenario, r.strategy, r.measures));
        }

        // The cases of the state, calculated together, as each read alone.
        objects.SetCalculator(&calculator);
        objects.ClearAllCalculated();
        std::vector<planning::Case*> cases;
        for (planning::Case& c : objects.Cases().Items())
            cases.push_back(&c);
        for (std::size_t first = 0; first < cases.size(); first += size)
            calculator.CalculateCases(
                std::span(cases).subspan(first, std::min(size, cases.size() - first)));
        for (planning::Case* c : cases) {
            SCOPED_TRACE(c->Name());
            EXPECT_TRUE(c->Calculated());
            ExpectSameBits(c->StoredResults(),
                           calculator.Evaluate(c->ScenarioRef(), c->StrategyRef(), c->Measures()));
        }
        objects.SetCalculator(nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(BatchSizes, CalculatorBatchTest, testing::Values(1, 3, 8),
                         [](const testing::TestParamInfo<std::size_t>& param) {
                             return "Batch" + std::to_string(param.param);
                         });

}  // namespace
}  // namespace engine
