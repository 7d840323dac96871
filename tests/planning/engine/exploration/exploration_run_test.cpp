/*
 * Runs small explorations of the predefined strategies and checks that the outcome does not depend
 * on how the work is divided, whether over jobs, blocks of cases or ranges of samples. Tallies are
 * compared both as objects and through their text. Other tests recompute first places and regret
 * from the cases handed to the `sampleDone` callback, and compare a sampled scenario with the
 * sweep over the file's scenarios. The fixture holds one setup, which tests change before they run
 * it.
 */
#include "planning/engine/exploration/exploration_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <numeric>

#include "planning/data/planning_objects.h"
#include "planning/engine/model_values.h"
#include "planning/engine/sweep.h"
#include "planning/engine/year_file.h"

namespace engine {
namespace {

// The members keep their order because the calculator is constructed from values and objects. The
// setup holds pointers to strategies inside `objects`, so it must not outlive them.
class ExplorationRunTest : public testing::Test {
  protected:
    ExplorationRunTest()
        : calculator(
              values, objects,
              HydrologyYearFiles::LoadFrom(std::filesystem::path(KAVRA_SOURCE_DIR) / "data")) {
        objects.BuildPredefined();
        objects.SetCalculator(&calculator);
        for (const planning::Strategy& s : objects.Strategies().Items())
            setup.strategies.push_back(&s);
        setup.space = DefaultSpace(objects);
        EXPECT_EQ(SetRange(setup.space, 0, 0.0, 4.0), "");
        setup.seed = 5;
        setup.samples = 40;
        setup.last = setup.samples;
        setup.ranking = RankByResult(4, false);
    }

    // Runs samples `first` up to but not including `last` on a copy of the setup. `samples` stays
    // that of the whole run, so a range is a slice of the same set of points and not a smaller set
    // of its own.
    ExplorationOutcome Run(unsigned jobs, std::uint64_t first, std::uint64_t last) {
        ExplorationSetup part = setup;
        part.first = first;
        part.last = last;
        ExplorationOptions options;
        options.jobs = jobs;
        return RunExploration(objects, calculator, part, options);
    }

    ModelValues values;
    planning::PlanningObjects objects;
    Calculator calculator;
    ExplorationSetup setup;
};

TEST_F(ExplorationRunTest, SameOutcomeWhateverTheJobs) {
    const ExplorationOutcome one = Run(1, 0, setup.samples);
    ASSERT_TRUE(one.complete);
    const ExplorationOutcome four = Run(4, 0, setup.samples);
    EXPECT_TRUE(four.tally == one.tally);
    EXPECT_EQ(four.tally.Text(), one.tally.Text());
    // Winners are listed by sample, so this also shows that their order does not follow the order
    // in which the workers finish.
    EXPECT_EQ(four.winners, one.winners);
    EXPECT_EQ(one.tally.Result(0, 4).sketch.Count(), setup.samples);
}

// Four parts of the samples, merged through their text form, are the whole run.
// A worker's cases go into its tally in blocks: the tally of a run longer than a few
// blocks is, on one job or several, the tally of its cases added one at a time.
TEST_F(ExplorationRunTest, CasesTalliedInBlocksAsOneAtATime) {
    const std::size_t strategies = setup.strategies.size();
    // Gives about two and a half times kTallyBlockCases cases in all: with 3 strategies, 5/6 of a
    // block in samples plus 3, times 3. Blocks are thus filled and a partly filled one is left at
    // the end, which must be tallied too.
    setup.samples = 5 * kTallyBlockCases / (2 * strategies) + 3;
    setup.last = setup.samples;
    // AddCase below records results alone, so a ranking would put scores and first places into the
    // run's tally that `alone` does not have.
    setup.ranking.reset();  // the tally of the results alone
    std::mutex mutex;
    ExplorationTally alone(strategies);
    ExplorationOptions options;
    options.sampleDone = [&](const SampleCases& sample) {
        const std::lock_guard lock(mutex);
        for (std::size_t j = 0; j < strategies; ++j)
            alone.AddCase(j, sample.results[j]);
    };
    options.jobs = 1;
    const ExplorationOutcome one = RunExploration(objects, calculator, setup, options);
    ASSERT_TRUE(one.complete);
    EXPECT_EQ(one.tally.Result(0, 4).sketch.Count(), setup.samples);
    EXPECT_EQ(one.tally.Text(), alone.Text());
    // The callback is taken off so that the second run does not add its cases to `alone` again.
    options.sampleDone = nullptr;
    options.jobs = 3;
    EXPECT_EQ(RunExploration(objects, calculator, setup, options).tally.Text(), alone.Text());
}

// Values in blocks of any size go into a tally as they go one case at a time, zeros of
// both signs, NaN and values of many buckets included.
TEST(ExplorationTallyTest, AddCasesAsAddCase) {
    std::vector<planning::CaseResults> cases(300);
    for (std::size_t k = 0; k < cases.size(); ++k) {
        for (std::size_t i = 0; i < planning::kCaseResultCount; ++i) {
            // Spans many sizes: k = 0 gives 1 * 2^-5 = 0.03125 and k = 10 gives 4.7 * 2^5 = 150.4.
            const double spread =
                std::ldexp(1.0 + 0.37 * static_cast<double>(k % 29), static_cast<int>(k % 11) - 5);
            // The result's index picks the kind of value: zeros of either sign, positive values
            // with a NaN at k = 5, 22, 39 and so on, negative values, and 0 or 1 in turn.
            cases[k][i] = i % 4 == 0   ? (k % 3 == 0 ? -0.0 : 0.0)
                          : i % 4 == 1 ? (k % 17 == 5 ? std::nan("") : spread)
                          : i % 4 == 2 ? -spread
                                       : static_cast<double>(k % 2);
        }
    }
    // Cases go to strategy 1 of 2, so adding them to the wrong strategy would show as well.
    ExplorationTally one(2);
    for (const planning::CaseResults& c : cases)
        one.AddCase(1, c);
    // Blocks of 7 do not divide 300: 42 full ones leave a last block of 6, which is where the
    // `min` below matters.
    for (const std::size_t block : {std::size_t{1}, std::size_t{7}, cases.size()}) {
        SCOPED_TRACE(block);
        ExplorationTally blocks(2);
        for (std::size_t first = 0; first < cases.size(); first += block)
            blocks.AddCases(1,
                            std::span(cases).subspan(first, std::min(block, cases.size() - first)));
        EXPECT_TRUE(blocks == one);
        EXPECT_EQ(blocks.Text(), one.Text());
    }
}

TEST_F(ExplorationRunTest, MergedPartsAreTheWholeRun) {
    const ExplorationOutcome whole = Run(2, 0, setup.samples);
    ExplorationTally merged(setup.strategies.size());
    std::vector<std::uint64_t> winners;
    // The parts are 0-9, 10-19, 20-29 and 30-39, taken in rising order because the winners are
    // simply put one after another and must line up with those of the whole run.
    for (std::uint64_t k = 0; k < 4; ++k) {
        const ExplorationOutcome part = Run(1, k * 10, k * 10 + 10);
        ExplorationTally copy;
        ASSERT_TRUE(copy.Parse(part.tally.Text()));
        merged.Merge(copy);
        winners.insert(winners.end(), part.winners.begin(), part.winners.end());
    }
    EXPECT_TRUE(merged == whole.tally);
    EXPECT_EQ(winners, whole.winners);
}

// First places shared: they sum to 1, and when every score ties each strategy takes an
// equal share; regret is then 0.
TEST_F(ExplorationRunTest, FirstSharesSumToOneAndTiesShare) {
    const ExplorationOutcome byIncome = Run(2, 0, setup.samples);
    double sum = 0.0;
    for (std::size_t j = 0; j < setup.strategies.size(); ++j)
        sum += byIncome.tally.FirstShare(j);
    // Shares such as thirds are rounded, so their sum is compared with a tolerance.
    EXPECT_NEAR(sum, 1.0, 1e-12);

    setup.ranking = RankByResult(15, false);  // always 0
    const ExplorationOutcome tied = Run(2, 0, setup.samples);
    for (std::size_t j = 0; j < setup.strategies.size(); ++j) {
        EXPECT_DOUBLE_EQ(tied.tally.FirstShare(j), 1.0 / 3.0);
        // A shared first place counts in full for each strategy that shares it: all 3 have 40
        // here, while their shares are 1/3 each.
        EXPECT_EQ(tied.tally.FirstCount(j), setup.samples);
        EXPECT_EQ(tied.tally.Regret(j), 0.0);
    }
}

// Regret and first places against the cases themselves, lower-is-better.
TEST_F(ExplorationRunTest, RegretIsTheWorstGapToTheBest) {
    setup.ranking = RankByResult(18, true);  // unemployment, lower is better
    std::mutex mutex;
    std::vector<double> worstGap(setup.strategies.size(), 0.0);
    std::vector<std::uint64_t> first(setup.strategies.size(), 0);
    ExplorationOptions options;
    options.jobs = 3;
    // Works out the best value of each sample and every strategy's gap to it, independently of the
    // tally. The lock is needed because three jobs may report samples at the same time.
    options.sampleDone = [&](const SampleCases& c) {
        const std::lock_guard lock(mutex);
        double best = c.results[0][18];
        for (const auto& r : c.results)
            best = std::min(best, r[18]);
        for (std::size_t j = 0; j < c.results.size(); ++j) {
            worstGap[j] = std::max(worstGap[j], c.results[j][18] - best);
            EXPECT_EQ(c.scores[j], c.results[j][18]);
            // Ties count for every strategy that reaches the best value, as FirstCount does.
            first[j] += c.results[j][18] == best;
            EXPECT_EQ(c.ranks[j] == 1, c.results[j][18] == best);
        }
    };
    const ExplorationOutcome outcome = RunExploration(objects, calculator, setup, options);
    for (std::size_t j = 0; j < setup.strategies.size(); ++j) {
        // Exact equality is fair here, since a maximum involves no rounding and does not depend on
        // the order of the samples.
        EXPECT_EQ(outcome.tally.Regret(j), worstGap[j]);
        EXPECT_EQ(outcome.tally.FirstCount(j), first[j]);
    }
}

// A sampled scenario that equals one of the file's scenarios gives that pair's row of
// the sweep over all pairs, bit for bit.
TEST_F(ExplorationRunTest, SampleAtAFileScenarioGivesItsPairsRow) {
    // Kept as a reference into `objects`, because the sweep's rows are matched below by the
    // scenario's address.
    const planning::Scenario& file = *objects.FindScenario("BAUCC2");
    const SpacePoint at = {file.PopulationGrowth(), file.ShrimpPriceIncrease(),
                           file.ClimateChange(),    file.Rainfall(),
                           file.TectonicLift(),     file.SandTransport()};
    // A range whose two ends are equal leaves one value to draw, so all samples fall exactly on
    // the file's scenario.
    for (std::size_t v = 0; v < kSpaceVariables; ++v)
        ASSERT_EQ(SetRange(setup.space, v, at[v], at[v]), "");
    setup.samples = setup.last = 3;
    std::mutex mutex;
    std::vector<std::vector<planning::CaseResults>> seen;
    ExplorationOptions options;
    options.jobs = 2;
    options.sampleDone = [&](const SampleCases& c) {
        const std::lock_guard lock(mutex);
        // Samples may arrive in any order, which does no harm as all three are the same point.
        seen.emplace_back(c.results.begin(), c.results.end());
    };
    ASSERT_TRUE(RunExploration(objects, calculator, setup, options).complete);

    SweepOptions sweep;
    const SweepOutcome pairs = SweepAllPairs(objects, calculator, sweep);
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& sample : seen) {
        for (std::size_t j = 0; j < setup.strategies.size(); ++j) {
            const auto row = std::find_if(pairs.rows.begin(), pairs.rows.end(), [&](const auto& r) {
                return r.scenario == &file && r.strategy == setup.strategies[j];
            });
            ASSERT_NE(row, pairs.rows.end());
            SCOPED_TRACE(setup.strategies[j]->Name());
            // Comparing bytes is stricter than ==: 0.0 and -0.0 differ, while a NaN matches
            // another with the same bits.
            EXPECT_EQ(std::memcmp(sample[j].data(), row->results.data(), sizeof sample[j]), 0);
        }
    }
}

}  // namespace
}  // namespace engine
