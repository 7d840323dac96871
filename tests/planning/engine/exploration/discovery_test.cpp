#include "planning/engine/exploration/discovery.h"

#include <gtest/gtest.h>

#include <vector>

#include "planning/data/planning_objects.h"

namespace engine {
namespace {

struct Samples {
    ScenarioSpace space;
    std::vector<SpacePoint> points;
};

Samples Sampled(std::uint64_t n) {
    planning::PlanningObjects objects;
    objects.BuildPredefined();
    Samples s{DefaultSpace(objects), {}};
    EXPECT_EQ(SetRange(s.space, 0, 0.0, 4.0), "");
    EXPECT_EQ(SetRange(s.space, 2, 0.0, 1.0), "");
    const LatinHypercube cube(77, n);
    for (std::uint64_t i = 0; i < n; ++i)
        s.points.push_back(PointOf(s.space, cube, i));
    return s;
}

// A strategy that is best exactly when climate change > 0.6: the box bounds climate
// change from below at 0.6, to within one peeling step, and nothing else.
TEST(DiscoveryTest, FindsTheClimateThreshold) {
    const Samples s = Sampled(4000);
    std::vector<std::uint8_t> hit;
    for (const SpacePoint& p : s.points)
        hit.push_back(p[2] > 0.6);
    const DiscoveryBox box = FindDiscoveryBox(s.points, hit, s.space);
    EXPECT_EQ(box.density, 1.0);
    // The peel that takes the last samples below 0.6 may take a few above it.
    EXPECT_GT(box.coverage, 0.95);
    ASSERT_TRUE(box.restricted[2]);
    // A peel takes 5 % of the box, which is less than 0.05 of climate change's range.
    EXPECT_GE(box.low[2], 0.6 - 0.05);
    EXPECT_LE(box.low[2], 0.6 + 0.05);
    for (std::size_t v = 0; v < kSpaceVariables; ++v) {
        if (v != 2) {
            EXPECT_FALSE(box.restricted[v]) << kSpaceVariableNames[v];
        }
    }
}

// On a level variable the box drops whole levels; the minimum coverage holds.
TEST(DiscoveryTest, LevelsPeeledWholeAndCoverageKept) {
    const Samples s = Sampled(3000);
    std::vector<std::uint8_t> hit;
    for (std::size_t i = 0; i < s.points.size(); ++i) {
        // Mostly at wet rainfall, some noise elsewhere.
        hit.push_back(s.points[i][3] == 1.0 ? (i % 10 != 0) : (i % 7 == 0));
    }
    const DiscoveryBox box = FindDiscoveryBox(s.points, hit, s.space);
    ASSERT_TRUE(box.restricted[3]);
    EXPECT_EQ(box.low[3], 1.0);
    EXPECT_EQ(box.high[3], 1.0);
    EXPECT_GE(box.coverage, 0.5);
    EXPECT_GT(box.density, 0.85);
}

TEST(DiscoveryTest, NoFirstPlaceGivesAnEmptyBox) {
    const Samples s = Sampled(100);
    const std::vector<std::uint8_t> hit(100, 0);
    const DiscoveryBox box = FindDiscoveryBox(s.points, hit, s.space);
    EXPECT_EQ(box.hits, 0u);
    EXPECT_EQ(box.coverage, 0.0);
    EXPECT_EQ(box.density, 0.0);
}

}  // namespace
}  // namespace engine
