/*
 * Checks when a planning case calculates its results and what survives storing it. The fixture
 * ties one case to a scenario, a strategy and that strategy's measure set; a counting calculator
 * is attached where a test needs it, so its call count shows when a calculation ran. A read
 * calculates only while the calculated flag is clear, Refresh recalculates only while it is set,
 * and a stored case comes back with names, results and flags but without pointers.
 */
#include "planning/data/case.h"

#include <gtest/gtest.h>

#include "planning/data/scenario.h"
#include "planning/data/strategy.h"
#include "planning/data/water_quality_measures.h"

namespace planning {
namespace {

// Fills result i with i + 100 * calls.
struct CountingCalculator : CaseCalculator {
    int calls = 0;
    bool Calculate(Case& c) override {
        ++calls;
        CaseResults r{};
        for (int i = 0; i < kCaseResultCount; ++i)
            r[static_cast<std::size_t>(i)] = i + 100.0 * calls;
        c.SetResults(r);
        return true;
    }
};

// Declaration order matters: the strategy takes the address of set, and the case is built from
// scenario and strategy.
struct CaseFixture : ::testing::Test {
    WaterQualityMeasures set{"~{High}"};
    Scenario scenario{"BAUCC0", ""};
    Strategy strategy{"EXAMPLE1", "", &set};
    Case c{"EX1/CC0", "", scenario, strategy};
    CountingCalculator calculator;
};

TEST_F(CaseFixture, CreateBindsAndStartsEmpty) {
    EXPECT_EQ(c.ScenarioRef(), &scenario);
    EXPECT_EQ(c.StrategyRef(), &strategy);
    EXPECT_EQ(c.ScenarioName(), "BAUCC0");
    EXPECT_EQ(c.StrategyName(), "EXAMPLE1");
    EXPECT_EQ(c.Measures(), &set);
    EXPECT_EQ(c.MeasuresName(), "~{High}");
    EXPECT_FALSE(c.Calculated());
    EXPECT_FALSE(c.Predefined());
    EXPECT_EQ(c.StoredResults(), CaseResults{});
}

TEST_F(CaseFixture, ResultsAreCalculatedOnceOnFirstRead) {
    EXPECT_EQ(c.Result(3), 0.0) << "without a calculator the results stay as they are";
    EXPECT_FALSE(c.Calculated());

    c.SetCalculator(&calculator);
    EXPECT_EQ(c.Result(3), 103.0);
    // Entry 41 is the last one and holds 41 + 100 * 1 = 141; the next two reads probe just outside
    // 0 to 41.
    EXPECT_EQ(c.GetResults()[41], 141.0);
    EXPECT_EQ(c.Result(42), 0.0) << "out of range";
    EXPECT_EQ(c.Result(-1), 0.0) << "out of range";
    EXPECT_TRUE(c.Calculated());
    EXPECT_EQ(calculator.calls, 1);

    c.ClearCalculated();
    EXPECT_EQ(c.Result(0), 200.0);
}

TEST_F(CaseFixture, RefreshRecalculatesACalculatedCaseAtOnce) {
    c.SetCalculator(&calculator);
    c.Refresh();
    EXPECT_FALSE(c.Calculated()) << "a case not calculated is not calculated by Refresh";
    EXPECT_EQ(calculator.calls, 0);

    (void)c.GetResults();
    c.Refresh();
    EXPECT_TRUE(c.Calculated());
    EXPECT_EQ(calculator.calls, 2) << "recalculated at once";
    EXPECT_EQ(c.StoredResults()[0], 200.0);
    EXPECT_EQ(c.Result(0), 200.0);
    EXPECT_EQ(calculator.calls, 2);

    c.ClearCalculated();
    c.Refresh();
    EXPECT_FALSE(c.Calculated());
    EXPECT_EQ(calculator.calls, 2);
}

TEST_F(CaseFixture, StoreAndLoadKeepTheNamesUnbound) {
    c.SetCalculator(&calculator);
    c.GetResults();
    c.SetPredefined(true);
    core::StreamWriter w;
    c.Store(w);
    EXPECT_EQ(Case::kResultsBytes, 336u);
    // Each text counts 2 bytes plus its characters, so the empty description still takes 2.
    EXPECT_EQ(w.Size(), (2 + 7) + 2 + (2 + 6) + (2 + 8) + 336 + 2 + (2 + 7u));

    core::StreamReader r(w.Bytes());
    const auto back = Case::Load(r);
    ASSERT_TRUE(back) << r.Error();
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(back->ScenarioName(), "BAUCC0");
    EXPECT_EQ(back->StrategyName(), "EXAMPLE1");
    EXPECT_EQ(back->MeasuresName(), "~{High}");
    // Load is given only the reader, with no objects to look names up in.
    EXPECT_EQ(back->ScenarioRef(), nullptr);
    EXPECT_EQ(back->StoredResults(), c.StoredResults());
    EXPECT_TRUE(back->Calculated());
    EXPECT_TRUE(back->Predefined());
}

}  // namespace
}  // namespace planning
