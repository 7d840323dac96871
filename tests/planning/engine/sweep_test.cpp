/*
 * Compares a sweep over pairs of scenario and strategy with what the planning objects hold and
 * compute on their own. The fixture joins predefined objects to a calculator and adds strategies
 * with different switches. The tests then check the order and measures of the pairs, the results
 * under several job counts, and a sweep that is told to stop.
 */
#include "planning/engine/sweep.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "planning/data/planning_objects.h"
#include "planning/engine/model_values.h"
#include "planning/engine/year_file.h"

namespace engine {
namespace {

class SweepTest : public testing::Test {
  protected:
    SweepTest()
        : calculator(
              values, objects,
              HydrologyYearFiles::LoadFrom(std::filesystem::path(KAVRA_SOURCE_DIR) / "data")) {
        objects.BuildPredefined();
        objects.SetCalculator(&calculator);
        // T0, T2 and T4 have the regulator on, and only T3 has the new residential area, so the
        // strategies do not all give the model the same switches.
        for (int j = 0; j < 6; ++j) {
            auto t = std::make_unique<planning::Strategy>("T" + std::to_string(j), "",
                                                          objects.LowMeasures());
            t->ApplyDefaultTrend();
            t->SetMeasure(planning::kMeasureRegulator, j % 2 == 0, 1.0);
            t->SetMeasure(planning::kMeasureNewResidentialArea, j == 3, 1.0);
            (void)objects.AddStrategy(t);
        }
    }

    ModelValues values;
    planning::PlanningObjects objects;
    // Declared last because members are built in declaration order and the calculator is
    // constructed from the two above.
    Calculator calculator;
};

TEST_F(SweepTest, PairsInScenarioMajorOrderWithTheirMeasures) {
    const std::vector<SweepRow> rows = SweepPairs(objects);
    ASSERT_EQ(rows.size(), 5u * 9u);
    std::size_t i = 0;
    for (const planning::Scenario& s : objects.Scenarios().Items()) {
        for (const planning::Strategy& t : objects.Strategies().Items()) {
            SCOPED_TRACE(s.Name() + " x " + t.Name());
            // The index runs on across scenarios: with nine strategies, the second scenario starts
            // at row 9.
            const SweepRow& row = rows[i++];
            EXPECT_EQ(row.scenario, &s);
            EXPECT_EQ(row.strategy, &t);
            const planning::Case* c = objects.FindCaseFor(s.Name(), t.Name());
            EXPECT_EQ(row.definedCase, c);
            // A defined case brings its own measure set; a pair without one falls back on the
            // strategy's set.
            EXPECT_EQ(row.measures, c != nullptr ? c->Measures() : t.WaterQuality());
        }
    }
}

// Many jobs give the rows of one job, and a defined case's row is its case's results.
TEST_F(SweepTest, SameRowsWhateverTheJobs) {
    SweepOptions one;
    one.jobs = 1;
    const SweepOutcome reference = SweepAllPairs(objects, calculator, one);
    ASSERT_TRUE(reference.complete);
    for (const unsigned jobs : {2u, 4u, 16u}) {
        SCOPED_TRACE(jobs);
        SweepOptions options;
        options.jobs = jobs;
        const SweepOutcome outcome = SweepAllPairs(objects, calculator, options);
        ASSERT_TRUE(outcome.complete);
        ASSERT_EQ(outcome.rows.size(), reference.rows.size());
        for (std::size_t i = 0; i < outcome.rows.size(); ++i) {
            // Exact equality is meant: the number of jobs may not change even the last bit.
            EXPECT_EQ(outcome.rows[i].results, reference.rows[i].results) << i;
        }
    }
    int defined = 0;
    for (const SweepRow& row : reference.rows) {
        if (row.definedCase == nullptr)
            continue;
        ++defined;
        planning::Case* c = objects.FindCase(row.definedCase->Name());
        EXPECT_EQ(row.results, c->GetResults()) << c->Name();
    }
    // Keeps the loop above from passing without having compared a single case.
    EXPECT_EQ(defined, 7);
}

TEST_F(SweepTest, StoppedSweepIsNotComplete) {
    std::stop_source stop;
    // Requested before the sweep starts, so the outcome does not depend on timing.
    stop.request_stop();
    SweepOptions options;
    options.jobs = 3;
    options.stop = stop.get_token();
    EXPECT_FALSE(SweepAllPairs(objects, calculator, options).complete);
}

}  // namespace
}  // namespace engine
