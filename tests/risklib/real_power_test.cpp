/*
 * Tests core::RealPower in three ways: a table of special cases and signs, an exact comparison
 * with exp(t * log(b)), and a look at the bits of its NaN. In the table, NaN as the expected value
 * means that no real result exists, so each comparison first looks at what kind of value is
 * expected.
 */
#include "common/core/real_power.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct PowerCase {
    double base;
    double exponent;
    double expected;  // NaN: no real result
};

TEST(RealPower, SpecialCasesAndParity) {
    const PowerCase cases[] = {
        {0, 0, 1},
        {kNaN, 0, 1},
        {-2, 0, 1},
        {0, 5, 0},
        {0, -1, 0},
        {0, 0.5, 0},
        {2, 10, 1024},
        {10, -2, 0.01},
        {4, 0.5, 2},
        {-2, 3, -8},
        {-2, 2, 4},
        {-2, -1, -0.5},
        {-2, 0.5, kNaN},
        {-2, -2.5, kNaN},
        {-2, kInf, kNaN},
        {-2, -kInf, kNaN},
        {kNaN, 2, kNaN},
        {2, kNaN, kNaN},
        // Integral exponents beyond every integer type: parity from the double itself.
        {-1, 1e19, 1},
        {-1, 1e300, 1},
        {-1, 9007199254740991.0, -1},  // 2^53 - 1, odd
        {-1, 9007199254740992.0, 1},   // 2^53, even
        {-1, -9007199254740991.0, -1},
        {-2, 1e300, kInf},
        {-0.5, 1e300, 0},
        {-2, 1025, -kInf},
    };
    for (const PowerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "RealPower(" << c.base << ", " << c.exponent << ")");
        const double got = core::RealPower(c.base, c.exponent);
        // NaN equals nothing, itself included, so it needs its own test. An infinity is compared
        // exactly because a difference of two infinities is NaN.
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(got)) << got;
        } else if (std::isinf(c.expected)) {
            EXPECT_EQ(got, c.expected);
        } else {
            // The tolerance is relative above 1 and absolute below: 1024 may be off by 1.024e-9,
            // 0.01 by 1e-12.
            EXPECT_NEAR(got, c.expected, 1e-12 * std::max(1.0, std::fabs(c.expected)));
        }
    }
}

TEST(RealPower, IsExpOfExponentTimesLog) {
    // The model's definition, not std::pow: both may differ in the last bit.
    for (const double b : {0.3162, 0.9015, 1.5, 7.0}) {
        for (const double t : {4.17, 26.43, -1.1, 3.0}) {
            EXPECT_EQ(core::RealPower(b, t), std::exp(t * std::log(b)));
            EXPECT_EQ(core::RealPower(-b, 3.0), -std::exp(3.0 * std::log(b)));
        }
    }
}

TEST(RealPower, NoRealResultIsQuietNaN) {
    const double got = core::RealPower(-2, 0.5);
    ASSERT_TRUE(std::isnan(got));
    // Bit 51 is the top fraction bit of an IEEE 754 double, which is set in a quiet NaN.
    const auto bits = std::bit_cast<std::uint64_t>(got);
    EXPECT_NE(bits & (std::uint64_t{1} << 51), 0u) << "quiet bit";
}

}  // namespace
