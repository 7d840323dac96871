// The window's inputs turned into the options of --explore: the numbers and ranges as
// given, the strategies checked, and the ranking entry read past the MCA score's.
#include "planning/headless/explore_inputs.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace workbench {
namespace {

TEST(ExploreInputs, FieldsAndRangesAsGiven) {
    ExploreInputs in;
    in.samples = 2500;
    in.seed = 7;
    in.jobs = 3;
    for (std::size_t v = 0; v < engine::kSpaceVariables; ++v) {
        in.low[v] = -1.0 - static_cast<double>(v);
        in.high[v] = 0.5 * static_cast<double>(v + 1);
    }
    in.strategies = {"Dunes", "Nourish"};
    const ExploreOptions o = OptionsOf(in);
    EXPECT_EQ(o.samples, 2500u);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.jobs, std::optional<unsigned>(3));
    ASSERT_EQ(o.ranges.size(), engine::kSpaceVariables);
    for (std::size_t v = 0; v < engine::kSpaceVariables; ++v) {
        SCOPED_TRACE(v);
        EXPECT_EQ(o.ranges[v].variable, v);
        EXPECT_EQ(o.ranges[v].low, in.low[v]);
        EXPECT_EQ(o.ranges[v].high, in.high[v]);
    }
    EXPECT_EQ(o.strategies, in.strategies);
    // What the window does not set stays as the command line's defaults.
    const ExploreOptions defaults;
    EXPECT_EQ(o.minCoverage, defaults.minCoverage);
    EXPECT_FALSE(o.samplesOut);
    EXPECT_EQ(o.out, defaults.out);
}

TEST(ExploreInputs, Ranking) {
    using RankBy = std::optional<std::pair<std::size_t, bool>>;
    struct Case {
        bool mcaFirst;
        int ranking;
        bool lowestFirst;
        RankBy expected;
    };
    const Case cases[] = {
        {true, 0, false, std::nullopt},               // the MCA score
        {true, 0, true, std::nullopt},                // (its direction is its own)
        {true, 1, false, std::make_pair(0u, false)},  // the first result
        {true, 5, true, std::make_pair(4u, true)},
        {false, 0, false, std::make_pair(0u, false)},  // no MCA entry: results from 0
        {false, 4, true, std::make_pair(4u, true)},
        {false, -1, false, std::nullopt},  // nothing chosen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mcaFirst " << c.mcaFirst << ", entry " << c.ranking
                                        << ", lowest first " << c.lowestFirst);
        ExploreInputs in;
        in.mcaFirst = c.mcaFirst;
        in.ranking = c.ranking;
        in.lowestFirst = c.lowestFirst;
        EXPECT_EQ(OptionsOf(in).rankBy, c.expected);
    }
}

}  // namespace
}  // namespace workbench
