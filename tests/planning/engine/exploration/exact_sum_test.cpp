/*
 * Checks that an ExactSum depends on which numbers were added and not on their order or grouping.
 * SumOf builds the one-pass reference. The tests then shuffle the input, or split it into parts
 * that pass through Text and Parse before Merge, and compare both the accumulator itself and its
 * rounded Value.
 */
#include "planning/engine/exploration/exact_sum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace engine {
namespace {

ExactSum SumOf(const std::vector<double>& xs) {
    ExactSum s;
    for (double x : xs)
        s.Add(x);
    return s;
}

// Cancellation that a plain double sum gets wrong, in any order.
TEST(ExactSumTest, ExactWhateverTheOrder) {
    // The pairs of 1e300 and 0x1p-1074 cancel, leaving 1 + 3.5 + 1e-20. A left-to-right double sum
    // would lose the 1.0, since 1e300 + 1.0 rounds back to 1e300.
    std::vector<double> xs = {1e300, 1.0, -1e300, 0x1p-1074, 3.5, -0x1p-1074, 1e-20};
    std::mt19937_64 random(3);
    const ExactSum reference = SumOf(xs);
    EXPECT_EQ(reference.Value(), 4.5 + 1e-20);
    for (int round = 0; round < 20; ++round) {
        std::shuffle(xs.begin(), xs.end(), random);
        EXPECT_EQ(SumOf(xs), reference);
        EXPECT_EQ(SumOf(xs).Value(), reference.Value());
    }
}

// Split into parts in any way, merged, and through the text form: the same sum.
TEST(ExactSumTest, MergedPartsAndTextGiveTheSameSum) {
    std::mt19937_64 random(9);
    std::normal_distribution<double> normal(0.0, 1e6);
    std::vector<double> xs(5000);
    for (double& x : xs)
        x = normal(random);
    const ExactSum whole = SumOf(xs);
    for (const std::size_t parts : {2u, 3u, 7u}) {
        SCOPED_TRACE(parts);
        ExactSum merged;
        for (std::size_t p = 0; p < parts; ++p) {
            ExactSum part;
            // Part p takes every parts-th number starting at p, so each number lands in exactly
            // one part even when 5000 does not divide evenly.
            for (std::size_t i = p; i < xs.size(); i += parts)
                part.Add(xs[i]);
            ExactSum copy;
            ASSERT_TRUE(copy.Parse(part.Text()));
            merged.Merge(copy);
        }
        EXPECT_EQ(merged, whole);
        EXPECT_EQ(merged.Value(), whole.Value());
    }
    // This reference rounds at each step, so it gets a tolerance instead of equality.
    long double reference = 0;
    for (double x : xs)
        reference += x;
    EXPECT_NEAR(whole.Value(), static_cast<double>(reference), 1e-6);
}

TEST(ExactSumTest, NonFiniteAddendsAndDamagedText) {
    ExactSum s;
    s.Add(2.0);
    s.Add(-std::numeric_limits<double>::infinity());
    EXPECT_EQ(s.Value(), -std::numeric_limits<double>::infinity());
    // Infinities of both signs have no defined sum, so the value turns from -infinity into NaN.
    s.Add(std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(s.Value()));
    ExactSum t;
    EXPECT_FALSE(t.Parse("--- 1 x"));
    EXPECT_FALSE(t.Parse("--- 99999999999"));  // a digit out of range
    EXPECT_FALSE(t.Parse(""));
}

}  // namespace
}  // namespace engine
