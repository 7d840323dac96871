#include "planning/engine/exploration/quantile_sketch.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace engine {
namespace {

// Takes the value at rank ceil(p * n), counted from 1. For five values and p = 0.25 that is
// ceil(1.25) = 2, the second smallest; p = 0 gives rank 0, which the clamp raises to 1. The input
// must not be empty, and it is passed by value because it gets sorted.
double ExactQuantile(std::vector<double> xs, double p) {
    std::sort(xs.begin(), xs.end());
    const auto rank = std::clamp<std::size_t>(
        static_cast<std::size_t>(std::ceil(p * static_cast<double>(xs.size()))), 1, xs.size());
    return xs[rank - 1];
}

constexpr double kBound = 0x1p-10;  // relative, QuantileSketch::kMantissaBits

// Against the exact percentiles of several kinds of streams: continuous values of both
// signs, few distinct values (exact), and values with zeros.
TEST(QuantileSketchTest, PercentilesWithinTheStatedBound) {
    std::mt19937_64 random(1);
    std::normal_distribution<double> normal(50.0, 80.0);
    std::uniform_int_distribution<int> few(0, 4);
    struct Stream {
        const char* name;
        std::vector<double> xs;
        bool exact;
    };
    std::vector<Stream> streams = {
        {"normal", {}, false}, {"few values", {}, true}, {"zeros and tiny", {}, false}};
    // The streams are addressed by position, so this loop must follow the order of the list above.
    for (int i = 0; i < 20000; ++i) {
        streams[0].xs.push_back(normal(random));
        streams[1].xs.push_back(0.5 * few(random));
        streams[2].xs.push_back(i % 3 == 0 ? 0.0 : 1e-9 * normal(random));
    }
    for (const Stream& s : streams) {
        QuantileSketch sketch;
        for (double x : s.xs)
            sketch.Add(x);
        for (const double p : {0.0, 0.05, 0.25, 0.5, 0.95, 1.0}) {
            SCOPED_TRACE(std::string(s.name) + " p = " + std::to_string(p));
            const double exact = ExactQuantile(s.xs, p);
            const double got = sketch.Quantile(p);
            // p = 0 and p = 1 ask for the minimum and maximum, which must come out exact even
            // where the stream as a whole is only approximated.
            if (s.exact || p == 0.0 || p == 1.0) {
                EXPECT_EQ(got, exact);
            } else {
                // The bound scales with the exact value, so an exact percentile of 0 allows no
                // error at all.
                EXPECT_LE(std::abs(got - exact), kBound * std::abs(exact));
            }
        }
    }
}

// Any split, merged in any order and through the text form, is the sketch of the whole.
TEST(QuantileSketchTest, MergeEqualsTheWholeBitForBit) {
    std::mt19937_64 random(2);
    std::lognormal_distribution<double> values(3.0, 1.0);
    std::vector<double> xs(10000);
    for (double& x : xs)
        x = values(random);
    // One NaN among the 10000 values: it is counted apart, which gives the 9999 and 1 expected
    // below. In the split it falls into part 1, since 17 mod 4 is 1, so the merge must carry the
    // NaN count too.
    xs[17] = std::nan("");
    QuantileSketch whole;
    for (double x : xs)
        whole.Add(x);
    QuantileSketch merged;
    // The parts are merged last to first, so the result must not depend on their order.
    for (int part = 3; part >= 0; --part) {
        QuantileSketch s;
        for (std::size_t i = static_cast<std::size_t>(part); i < xs.size(); i += 4)
            s.Add(xs[i]);
        QuantileSketch copy;
        ASSERT_TRUE(copy.Parse(s.Text()));
        merged.Merge(copy);
    }
    EXPECT_TRUE(merged == whole);
    EXPECT_EQ(merged.Text(), whole.Text());
    EXPECT_EQ(whole.Count(), 9999u);
    EXPECT_EQ(whole.NanCount(), 1u);
    for (const double p : {0.05, 0.5, 0.95})
        EXPECT_EQ(merged.Quantile(p), whole.Quantile(p));
}

TEST(QuantileSketchTest, EmptyAndDamagedText) {
    QuantileSketch s;
    // An empty sketch has no value to return, so it answers NaN.
    EXPECT_TRUE(std::isnan(s.Quantile(0.5)));
    EXPECT_FALSE(s.Parse("0 1 5 1 0x1p+0 0x1p+0"));  // 1.0 does not belong to bucket 5
    EXPECT_FALSE(s.Parse("0 2 1 1"));
    EXPECT_TRUE(s.Parse("0 0"));
}

// Within a bucket the first and the last rank answer the bucket's own least and
// greatest value, exactly; a rank between answers a value strictly between.
TEST(QuantileSketchTest, LastRankOfABucketIsItsGreatestValue) {
    QuantileSketch s;
    for (const double x : {1.0, 1.0001, 1.0002, 5.0})
        s.Add(x);
    EXPECT_EQ(s.Quantile(0.25), 1.0);     // rank 1: the first of the bucket
    EXPECT_EQ(s.Quantile(0.75), 1.0002);  // rank 3: the last of the bucket
    const double middle = s.Quantile(0.5);
    EXPECT_GT(middle, 1.0);
    EXPECT_LT(middle, 1.0002);
    EXPECT_EQ(s.Quantile(1.0), 5.0);
}

// A text that names one bucket twice is not one Text writes: refused, the sketch kept.
TEST(QuantileSketchTest, RepeatedBucketIsRefused) {
    QuantileSketch s;
    for (const double x : {2.0, 3.0})
        s.Add(x);
    const std::string text = s.Text();
    QuantileSketch read;
    ASSERT_TRUE(read.Parse(text));
    EXPECT_EQ(read, s);
    // "NANS 2 KEY COUNT LEAST GREATEST KEY COUNT LEAST GREATEST": the first bucket twice.
    std::vector<std::string> fields;
    std::istringstream in(text);
    for (std::string f; in >> f;)
        fields.push_back(f);
    ASSERT_EQ(fields.size(), 10u) << text;
    const std::string first = fields[2] + " " + fields[3] + " " + fields[4] + " " + fields[5];
    for (const std::string& repeated : {fields[0] + " 2 " + first + " " + first,
                                        fields[0] + " 3 " + first + " " + first + " " + fields[6] +
                                            " " + fields[7] + " " + fields[8] + " " + fields[9]}) {
        SCOPED_TRACE(repeated);
        QuantileSketch kept = s;
        EXPECT_FALSE(kept.Parse(repeated));
        EXPECT_EQ(kept, s);
    }
}

}  // namespace
}  // namespace engine
