/*
 * Checks the sweep that evaluates each scenario with each strategy, and the CSV row its results
 * are written as. The fixture loads the RAM library and builds 16 x 7 pairs; each test wraps the
 * constants and the library's function in an EcoComputation and hands it to RunPairSweep with a
 * number of workers and, where needed, a stop token or a progress callback. The outcome is then
 * held against a run with one worker, against the case lookup of the definitions, or against the
 * state expected after a stop or without the library.
 */
#include "ecology/headless/pair_sweep.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ecology/headless/criteria_csv.h"
#include "ecology/model/ram_library.h"

namespace biobench {
namespace {

class PairSweepTest : public ::testing::Test {
  protected:
    void SetUp() override {
        library = ecology::RamLibrary::LoadFrom(std::filesystem::path(KAVRA_OUTPUT_DIR) /
                                                ecology::kRamLibraryFileName);
        // Without a bound library no pair is computed, so the comparisons below would have nothing
        // to compare; the assertion ends the test here with the library's own error.
        ASSERT_TRUE(library.IsBound()) << library.Error();
        d.CreatePredefinedSet();
        // Twelve scenarios on top of the four predefined ones make the 16 of the 16 x 7 pairs.
        for (int i = 0; i < 12; ++i) {
            auto s = std::make_unique<ecology::EcoScenario>("X" + std::to_string(i), "");
            s->SetEconomy(0.002 * i);
            ASSERT_TRUE(d.AddScenario(s));
        }
    }

    ecology::EcoModelConstants model;
    ecology::RamConstants ram;
    ecology::RamLibrary library;
    ecology::EcoDefinitions d;
};

TEST_F(PairSweepTest, ResultsAreBitIdenticalWhateverTheNumberOfWorkers) {
    const ecology::EcoComputation computation(model, ram, library.Function());
    const SweepOutcome one = RunPairSweep(d, computation, 1, {});
    ASSERT_FALSE(one.stopped);
    ASSERT_EQ(one.pairs.size(), 16u * 7u);
    // 112 pairs do not divide evenly among 9 workers (12 each and 4 over), so an uneven share is
    // covered too.
    for (const unsigned jobs : {2u, 4u, 9u}) {
        SCOPED_TRACE(jobs);
        const SweepOutcome many = RunPairSweep(d, computation, jobs, {});
        ASSERT_EQ(many.pairs.size(), one.pairs.size());
        for (std::size_t i = 0; i < one.pairs.size(); ++i) {
            EXPECT_EQ(many.pairs[i].scenario, one.pairs[i].scenario);
            EXPECT_EQ(many.pairs[i].strategy, one.pairs[i].strategy);
            // Compares the bytes and not the values: == would take 0.0 and -0.0 for equal and a
            // NaN for different from itself.
            EXPECT_EQ(std::memcmp(many.pairs[i].criteria.data(), one.pairs[i].criteria.data(),
                                  sizeof(ecology::EcoCriteria)),
                      0)
                << i;
        }
    }
    // The pair of a defined case gives that case's criteria.
    ecology::EcoCase& highcom = *d.FindCase("HIGHCOM");
    // Computed through the case itself, a second path to the same criteria that does not pass
    // through the sweep.
    ASSERT_TRUE(highcom.Compute(computation));
    for (const PairResult& p : one.pairs) {
        if (p.caseName == "HIGHCOM") {
            EXPECT_EQ(p.criteria, highcom.Criteria());
            EXPECT_EQ(p.scenario, "SCENHIGH");
        }
    }
}

TEST_F(PairSweepTest, StopRequestEndsTheSweepEarly) {
    const ecology::EcoComputation computation(model, ram, library.Function());
    std::stop_source stop;
    // Requested before the call, so the sweep meets the stop at its start whatever the speed of
    // the workers.
    stop.request_stop();
    const SweepOutcome outcome = RunPairSweep(d, computation, 3, stop.get_token());
    EXPECT_TRUE(outcome.stopped);
}

// Each row names the case FindCaseFor finds for its pair: names compared as the
// collections compare them, the first of two cases of one pair.
TEST_F(PairSweepTest, RowsNameTheCaseOfTheirPair) {
    const struct {
        const char* name;
        const char* scenario;
        const char* strategy;
    } extra[] = {
        {"ZFIRST", "x3", "highcom"}, {"ZSECOND", "X3", "HIGHCOM"}, {"ZLOST", "X4", "NONE"}};
    // ZFIRST and ZSECOND name one pair in different letter case. Both are added, as only their own
    // names must differ, and the lookup has to settle on the first.
    for (const auto& e : extra) {
        auto c = std::make_unique<ecology::EcoCase>(e.name, "");
        c->Bind(e.scenario, d.FindScenario(e.scenario), e.strategy, d.FindStrategy(e.strategy));
        ASSERT_TRUE(d.AddCase(c)) << e.name;
    }
    const ecology::EcoComputation computation(model, ram, library.Function());
    const SweepOutcome outcome = RunPairSweep(d, computation, 2, {});
    ASSERT_FALSE(outcome.stopped);
    std::size_t named = 0;
    for (const PairResult& p : outcome.pairs) {
        SCOPED_TRACE(p.scenario + " x " + p.strategy);
        const ecology::EcoCase* c = d.FindCaseFor(p.scenario, p.strategy);
        // A pair without a case must have an empty name, not the name of some other row.
        EXPECT_EQ(p.caseName, c != nullptr ? c->Name() : "");
        named += p.caseName.empty() ? 0 : 1;
    }
    // Keeps the loop above from passing with nearly all names empty on both sides.
    EXPECT_GT(named, 7u);
    EXPECT_EQ(d.FindCaseFor("X3", "HIGHCOM")->Name(), "ZFIRST");
}

// A stop that comes while the rows are laid out (before any pair is evaluated) is seen
// there: the sweep evaluates nothing and says it was stopped.
TEST_F(PairSweepTest, StopWhileLayingOutTheRowsIsSeen) {
    const ecology::EcoComputation computation(model, ram, library.Function());
    std::stop_source stop;
    std::size_t calls = 0;
    const SweepOutcome outcome =
        RunPairSweep(d, computation, 2, stop.get_token(), [&](std::size_t done, std::size_t) {
            // The stop is requested on the first progress call, which must report 0 pairs done;
            // later calls only count.
            if (calls++ == 0) {
                EXPECT_EQ(done, 0u);
                stop.request_stop();
            }
        });
    EXPECT_TRUE(outcome.stopped);
    for (const PairResult& p : outcome.pairs)
        EXPECT_FALSE(p.computed);
}

TEST_F(PairSweepTest, WithoutTheLibraryNoPairIsComputed) {
    const ecology::EcoComputation computation(model, ram, nullptr);
    const SweepOutcome outcome = RunPairSweep(d, computation, 2, {});
    // A missing library is not a stop: the sweep runs to its end and marks each pair as not
    // computed, with its criteria left at zero.
    ASSERT_FALSE(outcome.stopped);
    for (const PairResult& p : outcome.pairs) {
        EXPECT_FALSE(p.computed);
        EXPECT_EQ(p.criteria, ecology::EcoCriteria{});
    }
}

TEST(CriteriaCsv, QuotesNamesThatNeedItAndLeavesUncomputedFieldsEmpty) {
    std::string out;
    ecology::EcoCriteria c{};
    // 0.1 is written with 17 significant digits, enough for a reader to get the same double back.
    // The eleven criteria between the two set here stay zero and are written as a plain 0.
    c[0] = 0.1;
    c[12] = -1e300;
    AppendCsvRow(out, "a,b", "say \"hi\"", "plain", &c);
    EXPECT_EQ(out,
              "\"a,b\",\"say \"\"hi\"\"\",plain,0.10000000000000001,0,0,0,0,0,0,0,0,0,0,0,"
              "-1.0000000000000001e+300\n");
    out.clear();
    // Null criteria stand for a pair that was not computed: the row keeps its 13 criteria columns,
    // all empty, so that it is not mistaken for a row of zeros.
    AppendCsvRow(out, "", "S", "T", nullptr);
    EXPECT_EQ(out, ",S,T,,,,,,,,,,,,,\n");
}

}  // namespace
}  // namespace biobench
