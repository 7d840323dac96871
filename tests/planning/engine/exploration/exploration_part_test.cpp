/*
 * Checks that an exploration split into shards can be saved as text, read back and merged into the
 * same result as one undivided run. Part runs the real exploration over one shard's samples and
 * packs the outcome with the settings that identify it. From there the data goes through PartText,
 * ParsePart and MergeParts, and a refusal is reported by an empty result and, where checked, an
 * error text.
 */
#include "planning/engine/exploration/exploration_part.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "planning/data/planning_objects.h"
#include "planning/engine/calculator.h"
#include "planning/engine/exploration/exploration_run.h"
#include "planning/engine/model_values.h"
#include "planning/engine/year_file.h"

namespace engine {
namespace {

class ExplorationPartTest : public testing::Test {
  protected:
    ExplorationPartTest()
        : calculator(
              values, objects,
              HydrologyYearFiles::LoadFrom(std::filesystem::path(KAVRA_SOURCE_DIR) / "data")) {
        // The calculator already exists here, built while objects was still empty; objects learns
        // its address only now, before the first run.
        objects.BuildPredefined();
        objects.SetCalculator(&calculator);
    }

    // Shards count from 1. Seed, samples, space and ranking are the same for each call, so parts
    // differ only in their shard numbers, sample range and outcome.
    ExplorationPart Part(unsigned shard, unsigned shards) {
        ExplorationSetup setup;
        for (const planning::Strategy& s : objects.Strategies().Items())
            setup.strategies.push_back(&s);
        setup.space = DefaultSpace(objects);
        EXPECT_EQ(SetRange(setup.space, 4, 0.5, 1.0), "");
        setup.seed = 3;
        setup.samples = 30;
        // The range is half open: shard 2 of 3 over 30 samples runs from 10 up to but not
        // including 20.
        const SampleRange range = ShardRange(setup.samples, shard, shards);
        setup.first = range.first;
        setup.last = range.last;
        setup.ranking = RankByResult(21, false);
        ExplorationOptions options;
        options.jobs = 2;
        ExplorationOutcome outcome = RunExploration(objects, calculator, setup, options);
        ExplorationPart p;
        p.seed = setup.seed;
        p.samples = setup.samples;
        p.shard = shard;
        p.shards = shards;
        p.first = setup.first;
        p.last = setup.last;
        p.space = setup.space;
        for (const planning::Strategy* s : setup.strategies)
            p.strategies.push_back(s->Name());
        p.ranking = "r21 highest first";
        p.tally = std::move(outcome.tally);
        p.winners = std::move(outcome.winners);
        return p;
    }

    // Members are initialized in declaration order, and the calculator's initializer takes the
    // first two, so it must stay last.
    ModelValues values;
    planning::PlanningObjects objects;
    Calculator calculator;
};

TEST_F(ExplorationPartTest, ShardsCoverTheSamplesOnce) {
    // With 8 shards the bound is 30 / 8 + 1 = 4 samples in a shard. With 31 shards there are more
    // shards than samples, so at least one range is empty and must still join its neighbours.
    for (const unsigned shards : {1u, 3u, 8u, 30u, 31u}) {
        std::uint64_t next = 0;
        for (unsigned k = 1; k <= shards; ++k) {
            const SampleRange r = ShardRange(30, k, shards);
            EXPECT_EQ(r.first, next);
            EXPECT_LE(r.last - r.first, 30 / shards + 1);
            next = r.last;
        }
        EXPECT_EQ(next, 30u);
    }
}

// Four shards through their text form, in any order, merge into the whole run.
TEST_F(ExplorationPartTest, MergedShardsAreTheWholeRun) {
    const ExplorationPart whole = Part(1, 1);
    std::vector<ExplorationPart> parts;
    for (const unsigned k : {3u, 1u, 4u, 2u}) {
        std::string error;
        auto p = ParsePart(PartText(Part(k, 4)), error);
        ASSERT_TRUE(p) << error;
        parts.push_back(std::move(*p));
    }
    std::string error;
    const auto merged = MergeParts(parts, error);
    ASSERT_TRUE(merged) << error;
    EXPECT_EQ(PartText(*merged), PartText(whole));

    // Drops shard 2, the last one in the list, leaving 3, 1 and 4.
    parts.pop_back();
    EXPECT_FALSE(MergeParts(parts, error));
    EXPECT_NE(error.find("shards 1 to 4"), std::string::npos);
    // Four parts again, but the new one is shard 1 of 1 and does not fit a set of four.
    parts.push_back(Part(1, 1));
    EXPECT_FALSE(MergeParts(parts, error));
}

TEST_F(ExplorationPartTest, DamagedTextRefused) {
    const std::string text = PartText(Part(2, 3));
    std::string error;
    ASSERT_TRUE(ParsePart(text, error)) << error;
    for (const std::size_t cut : {std::size_t{5}, text.size() / 2, text.size() - 2}) {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(ParsePart(text.substr(0, cut), error));
    }
    std::string otherRange = text;
    // Shard 2 of 3 starts at sample 10, so a start of 11 contradicts the shard numbers although
    // the text is still well formed.
    otherRange.replace(otherRange.find("first 10"), 8, "first 11");
    EXPECT_FALSE(ParsePart(otherRange, error));
}

}  // namespace
}  // namespace engine
