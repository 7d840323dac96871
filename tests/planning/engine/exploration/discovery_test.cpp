#include "planning/engine/exploration/discovery.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "planning/data/planning_objects.h"

namespace engine {
namespace {

constexpr std::size_t kGrowth = 0;
constexpr std::size_t kShrimp = 1;
constexpr std::size_t kClimate = 2;
constexpr std::size_t kRainfall = 3;

struct Samples {
    ScenarioSpace space;
    std::vector<SpacePoint> points;
};

// Growth 0..4, shrimp price increase 0..2, climate change 0..1, every level.
Samples Sampled(std::uint64_t n) {
    planning::PlanningObjects objects;
    objects.BuildPredefined();
    Samples s{DefaultSpace(objects), {}};
    EXPECT_EQ(SetRange(s.space, kGrowth, 0.0, 4.0), "");
    EXPECT_EQ(SetRange(s.space, kShrimp, 0.0, 2.0), "");
    EXPECT_EQ(SetRange(s.space, kClimate, 0.0, 1.0), "");
    const LatinHypercube cube(77, n);
    for (std::uint64_t i = 0; i < n; ++i)
        s.points.push_back(PointOf(s.space, cube, i));
    return s;
}

std::vector<std::uint8_t> Hits(const Samples& s,
                               const std::function<bool(const SpacePoint&, std::size_t)>& rule) {
    std::vector<std::uint8_t> hit;
    for (std::size_t i = 0; i < s.points.size(); ++i)
        hit.push_back(rule(s.points[i], i) ? 1 : 0);
    return hit;
}

// Every box of the trajectory counted again from the points: its samples are those
// within its bounds (the bounds belong to it), and its figures follow exactly.
void ExpectRecounted(const Samples& s, const std::vector<std::uint8_t>& hit, const Discovery& d,
                     const DiscoveryOptions& options) {
    std::uint64_t hits = 0;
    SpacePoint low = s.points.front();
    SpacePoint high = low;
    for (std::size_t i = 0; i < s.points.size(); ++i) {
        hits += hit[i];
        for (std::size_t v = 0; v < kSpaceVariables; ++v) {
            low[v] = std::min(low[v], s.points[i][v]);
            high[v] = std::max(high[v], s.points[i][v]);
        }
    }
    bool pasting = false;
    for (std::size_t k = 0; k < d.trajectory.size(); ++k) {
        SCOPED_TRACE("step " + std::to_string(k));
        const DiscoveryBox& b = d.trajectory[k];
        std::uint64_t inside = 0;
        std::uint64_t inHits = 0;
        for (std::size_t i = 0; i < s.points.size(); ++i) {
            bool in = true;
            for (std::size_t v = 0; v < kSpaceVariables; ++v)
                in = in && s.points[i][v] >= b.low[v] && s.points[i][v] <= b.high[v];
            inside += in;
            inHits += in && hit[i] != 0;
        }
        EXPECT_EQ(b.samples, inside);
        EXPECT_EQ(b.boxHits, inHits);
        EXPECT_EQ(b.hits, hits);
        EXPECT_EQ(b.allSamples, s.points.size());
        EXPECT_EQ(b.coverage, static_cast<double>(inHits) / static_cast<double>(hits));
        EXPECT_EQ(b.density, static_cast<double>(inHits) / static_cast<double>(inside));
        EXPECT_EQ(b.mass, static_cast<double>(inside) / static_cast<double>(s.points.size()));
        EXPECT_GE(b.coverage, options.minCoverage);
        EXPECT_GE(b.mass, options.minMass);
        for (std::size_t v = 0; v < kSpaceVariables; ++v)
            EXPECT_EQ(b.restricted[v], b.low[v] > low[v] || b.high[v] < high[v]) << v;
        // The whole space, peels, then pastes.
        EXPECT_EQ(b.move == DiscoveryMove::kStart, k == 0);
        pasting = pasting || b.move == DiscoveryMove::kPaste;
        EXPECT_TRUE(!pasting || b.move == DiscoveryMove::kPaste);
    }
    // The chosen box is the densest peeled one, or pasted from it.
    const DiscoveryBox& chosen = d.Chosen();
    for (const DiscoveryBox& b : d.trajectory)
        EXPECT_LE(b.density, chosen.density);
}

// The first row is the whole space: coverage 1, density the share of first places.
TEST(DiscoveryTest, TrajectoryStartsWithTheWholeSpace) {
    const Samples s = Sampled(1000);
    const auto hit = Hits(s, [](const SpacePoint& p, std::size_t) { return p[kClimate] > 0.3; });
    const Discovery d = Discover(DiscoverySamples(s.points, s.space), hit);
    ASSERT_GT(d.trajectory.size(), 1u);
    const DiscoveryBox& whole = d.trajectory.front();
    EXPECT_EQ(whole.move, DiscoveryMove::kStart);
    EXPECT_EQ(whole.coverage, 1.0);
    EXPECT_EQ(whole.density, static_cast<double>(whole.hits) / 1000.0);
    EXPECT_EQ(whole.samples, 1000u);
    EXPECT_EQ(whole.RestrictedCount(), 0u);
    ExpectRecounted(s, hit, d, {});
}

// A strategy that is best exactly when climate change > 0.6: the box bounds climate
// change from below at 0.6, to within one peeling step, and nothing else.
TEST(DiscoveryTest, FindsTheClimateThreshold) {
    const Samples s = Sampled(4000);
    const auto hit = Hits(s, [](const SpacePoint& p, std::size_t) { return p[kClimate] > 0.6; });
    const Discovery d = Discover(DiscoverySamples(s.points, s.space), hit);
    ExpectRecounted(s, hit, d, {});
    const DiscoveryBox& box = d.Chosen();
    EXPECT_EQ(box.density, 1.0);
    // The peel that takes the last samples below 0.6 may take a few above it.
    EXPECT_GT(box.coverage, 0.95);
    ASSERT_TRUE(box.restricted[kClimate]);
    // A peel takes 5 % of the box, which is less than 0.05 of climate change's range.
    EXPECT_GE(box.low[kClimate], 0.6);
    EXPECT_LE(box.low[kClimate], 0.6 + 0.05);
    for (std::size_t v = 0; v < kSpaceVariables; ++v) {
        if (v != kClimate) {
            EXPECT_FALSE(box.restricted[v]) << kSpaceVariableNames[v];
        }
    }
}

// A strategy first exactly where growth < 2 and shrimp price increase > 1, with the
// rainfall levels (a third of the samples each) carrying no signal: both bounds within
// one peeling step, nothing else restricted.
TEST(DiscoveryTest, FindsBothBoundsAndNothingElse) {
    const Samples s = Sampled(6000);
    const auto hit = Hits(
        s, [](const SpacePoint& p, std::size_t) { return p[kGrowth] < 2.0 && p[kShrimp] > 1.0; });
    const Discovery d = Discover(DiscoverySamples(s.points, s.space), hit);
    ExpectRecounted(s, hit, d, {});
    const DiscoveryBox& box = d.Chosen();
    EXPECT_EQ(box.density, 1.0);
    EXPECT_GT(box.coverage, 0.9);
    // A peel takes 5 % of the box: less than 0.05 of either variable's range here.
    EXPECT_LT(box.high[kGrowth], 2.0);
    EXPECT_GT(box.high[kGrowth], 2.0 - 0.05 * 4.0);
    EXPECT_GT(box.low[kShrimp], 1.0);
    EXPECT_LT(box.low[kShrimp], 1.0 + 0.05 * 2.0);
    for (std::size_t v = 0; v < kSpaceVariables; ++v) {
        SCOPED_TRACE(kSpaceVariableNames[v]);
        EXPECT_EQ(box.restricted[v], v == kGrowth || v == kShrimp);
    }
}

// The densest peel (the dry level, which holds a quarter of the first places) would leave
// less than the minimum coverage of 0.8: the search takes another peel and goes on to the
// box of growth < 2.4 (density 0.89 at coverage 1) instead of stopping at the whole space.
TEST(DiscoveryTest, InadmissiblePeelDoesNotStrandTheSearch) {
    const Samples s = Sampled(6000);
    const auto hit = Hits(s, [](const SpacePoint& p, std::size_t i) {
        return p[kGrowth] < 2.4 && (p[kRainfall] != -1.0 || i % 3 != 0);
    });
    DiscoveryOptions options;
    options.minCoverage = 0.8;
    const Discovery d = Discover(DiscoverySamples(s.points, s.space), hit, options);
    ExpectRecounted(s, hit, d, options);
    // The growth box counted from the samples.
    std::uint64_t inside = 0;
    std::uint64_t inHits = 0;
    for (std::size_t i = 0; i < s.points.size(); ++i) {
        inside += s.points[i][kGrowth] < 2.4;
        inHits += s.points[i][kGrowth] < 2.4 && hit[i] != 0;
    }
    const DiscoveryBox& box = d.Chosen();
    EXPECT_GE(box.density, static_cast<double>(inHits) / static_cast<double>(inside));
    EXPECT_GT(box.density, 0.88);
    EXPECT_TRUE(box.restricted[kGrowth]);
    EXPECT_FALSE(box.restricted[kRainfall]);
    EXPECT_LT(box.high[kGrowth], 2.4);
}

// Peeling growth from above cuts past 3.88 (a peel of 5 % is wider than what is left to
// cut), and the first places the dry level lacks below 3.6 keep the box from density 1:
// pasting takes the cut-off samples up to 3.88 back and raises the density.
TEST(DiscoveryTest, PastingWidensABoundCutTooFar) {
    const Samples s = Sampled(6000);
    const auto hit = Hits(s, [](const SpacePoint& p, std::size_t i) {
        return p[kShrimp] > 1.0 && p[kGrowth] < 3.88 &&
               !(p[kRainfall] == -1.0 && p[kGrowth] < 3.6 && i % 2 == 0);
    });
    DiscoveryOptions options;
    options.minCoverage = 0.8;
    const Discovery d = Discover(DiscoverySamples(s.points, s.space), hit, options);
    ExpectRecounted(s, hit, d, options);
    ASSERT_EQ(d.Chosen().move, DiscoveryMove::kPaste);
    std::size_t peeled = 0;  // the densest peeled box
    for (std::size_t k = 0; k < d.trajectory.size(); ++k) {
        if (d.trajectory[k].move != DiscoveryMove::kPaste &&
            d.trajectory[k].density > d.trajectory[peeled].density) {
            peeled = k;
        }
    }
    const DiscoveryBox& before = d.trajectory[peeled];
    const DiscoveryBox& after = d.Chosen();
    EXPECT_GT(after.density, before.density);
    EXPECT_GT(after.coverage, before.coverage);
    EXPECT_GT(after.high[kGrowth], before.high[kGrowth]);
    EXPECT_LT(after.high[kGrowth], 3.88);
}

// A peel that leaves exactly the minimum coverage is taken; samples at a bound stay in
// the box. Growth 1 to 8 (the other variables fixed), first places at 3 to 6, peels of a
// quarter: 1-2 go (density 4/6), then 7-8 (density 1), then 3 (coverage 3/4), then 4
// (coverage 2/4, the minimum); 5 would leave 1/4.
TEST(DiscoveryTest, PeelKeepingExactlyTheMinimumCoverageIsTaken) {
    Samples s;
    s.space.ranges[kRainfall].levels = true;
    for (int x = 1; x <= 8; ++x)
        s.points.push_back({static_cast<double>(x), 0.0, 0.0, 0.0, 0.0, 0.0});
    const auto hit = Hits(
        s, [](const SpacePoint& p, std::size_t) { return p[kGrowth] >= 3.0 && p[kGrowth] <= 6.0; });
    DiscoveryOptions options;
    options.peel = 0.25;
    options.minMass = 0.0;
    const Discovery d = Discover(DiscoverySamples(s.points, s.space), hit, options);
    ExpectRecounted(s, hit, d, options);
    ASSERT_EQ(d.trajectory.size(), 5u);
    const double lows[] = {1, 3, 3, 4, 5};
    const double highs[] = {8, 8, 6, 6, 6};
    for (std::size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(d.trajectory[k].low[kGrowth], lows[k]);
        EXPECT_EQ(d.trajectory[k].high[kGrowth], highs[k]);
    }
    EXPECT_EQ(d.trajectory.back().coverage, 0.5);
    EXPECT_EQ(d.trajectory.back().samples, 2u);
    // Of the boxes of density 1, the first (the largest).
    EXPECT_EQ(d.chosen, 2u);
}

// On a level variable the box drops whole levels; the minimum coverage holds.
TEST(DiscoveryTest, LevelsPeeledWhole) {
    const Samples s = Sampled(3000);
    const auto hit = Hits(s, [](const SpacePoint& p, std::size_t i) {
        return p[kRainfall] == 1.0 ? (i % 10 != 0) : (i % 7 == 0);
    });
    const Discovery d = Discover(DiscoverySamples(s.points, s.space), hit);
    ExpectRecounted(s, hit, d, {});
    const DiscoveryBox& box = d.Chosen();
    ASSERT_TRUE(box.restricted[kRainfall]);
    EXPECT_EQ(box.low[kRainfall], 1.0);
    EXPECT_EQ(box.high[kRainfall], 1.0);
    EXPECT_GT(box.density, 0.85);
}

TEST(DiscoveryTest, NoFirstPlaceGivesTheWholeSpaceAlone) {
    const Samples s = Sampled(100);
    const std::vector<std::uint8_t> hit(100, 0);
    const Discovery d = Discover(DiscoverySamples(s.points, s.space), hit);
    ASSERT_EQ(d.trajectory.size(), 1u);
    EXPECT_EQ(d.Chosen().hits, 0u);
    EXPECT_EQ(d.Chosen().coverage, 0.0);
    EXPECT_EQ(d.Chosen().density, 0.0);
}

}  // namespace
}  // namespace engine
