#include "common/cli/seventeen_digits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace cli {
namespace {

std::string Ours(double v) {
    char text[kSeventeenDigitsMax];
    return {text, WriteSeventeenDigits(text, v)};
}

std::string Printf(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// The values where a shortcut would part from printf: the ends of the short path, the
// switch between fixed and exponent notation, rounding up to the next power of ten, exact
// halves (which round to even) and the values outside the short path.
TEST(SeventeenDigits, EdgesPrintAsPrintf) {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  -1.0,
                                  0.1,
                                  0.5,
                                  1.0 / 3.0,
                                  1e-4,
                                  9.9999999999999995e-5,
                                  1e16,
                                  1e17,
                                  123456789012345678.0,
                                  99999999999999999.0,
                                  1.00000762939453125,  // exactly half-way: stays at ...12
                                  1.00000762939453135,
                                  1e-15,
                                  1e-16,
                                  1e36,
                                  1e37,
                                  1e38,
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::nan("")};
    for (int k = -20; k <= 40; ++k) {
        double v = std::pow(10.0, k);
        for (int step = 0; step < 4; ++step) {
            values.push_back(v);
            values.push_back(-v);
            values.push_back(std::nextafter(v, 0.0));
            v = std::nextafter(v, std::numeric_limits<double>::infinity());
        }
    }
    for (const double v : values) {
        SCOPED_TRACE(Printf(v));
        EXPECT_EQ(Ours(v), Printf(v));
    }
}

// Seeded random doubles: any bit pattern, full mantissas over the magnitudes of results,
// short mantissas (many exact halves) and decimal fractions.
TEST(SeventeenDigits, RandomDoublesPrintAsPrintf) {
    std::mt19937_64 random(20240917);
    int mismatches = 0;
    const auto check = [&](double v) {
        if (Ours(v) != Printf(v) && ++mismatches <= 10)
            ADD_FAILURE() << std::hexfloat << v << ": " << Ours(v) << " against " << Printf(v);
    };
    for (int i = 0; i < 100000; ++i) {
        check(std::bit_cast<double>(random()));
        check(std::ldexp(static_cast<double>(random() >> 11),
                         static_cast<int>(random() % 180) - 150));
        check(std::ldexp(static_cast<double>(random() % (1U << 20) + 1),
                         static_cast<int>(random() % 200) - 120));
        check(static_cast<double>(static_cast<std::int64_t>(random() % 2000001) - 1000000) /
              std::pow(10.0, static_cast<double>(random() % 25)));
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace cli
