#include "planning/engine/exploration/latin_hypercube.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

constexpr unsigned kDimensions = 6;

// Every dimension holds exactly one sample in each of its N equal strata, and the
// position agrees with the stratum.
TEST(LatinHypercubeTest, OneSamplePerStratumInEveryDimension) {
    for (const std::uint64_t n : {1u, 7u, 1000u}) {
        for (const std::uint64_t seed : {0u, 1u, 20261225u}) {
            SCOPED_TRACE("N = " + std::to_string(n) + ", seed " + std::to_string(seed));
            const LatinHypercube cube(seed, n);
            for (unsigned d = 0; d < kDimensions; ++d) {
                std::vector<int> taken(n, 0);
                for (std::uint64_t i = 0; i < n; ++i) {
                    const double u = cube.Unit(i, d);
                    ASSERT_GE(u, 0.0);
                    ASSERT_LT(u, 1.0);
                    const auto stratum = static_cast<std::uint64_t>(std::floor(u * double(n)));
                    ASSERT_EQ(stratum, cube.Stratum(i, d));
                    ++taken[stratum];
                }
                for (std::uint64_t s = 0; s < n; ++s)
                    EXPECT_EQ(taken[s], 1) << "dimension " << d << ", stratum " << s;
            }
        }
    }
}

TEST(LatinHypercubeTest, SameSeedSameSamplesOtherSeedOthers) {
    const LatinHypercube a(42, 1000);
    const LatinHypercube b(42, 1000);
    const LatinHypercube c(43, 1000);
    int differ = 0;
    for (std::uint64_t i = 0; i < 1000; ++i) {
        for (unsigned d = 0; d < kDimensions; ++d) {
            ASSERT_EQ(a.Unit(i, d), b.Unit(i, d));
            differ += a.Stratum(i, d) != c.Stratum(i, d);
        }
    }
    EXPECT_GT(differ, 5000);
}

// The dimensions are permuted independently: the strata of two dimensions are not the
// same order (a cube along the diagonal would be one).
TEST(LatinHypercubeTest, DimensionsAreNotAligned) {
    const LatinHypercube cube(7, 1000);
    double sxy = 0.0;
    for (std::uint64_t i = 0; i < 1000; ++i) {
        sxy += (cube.Unit(i, 0) - 0.5) * (cube.Unit(i, 1) - 0.5);
    }
    const double correlation = sxy / 1000.0 / (1.0 / 12.0);
    EXPECT_LT(std::abs(correlation), 0.15);
}

// Levels drawn from the strata: each of L levels is taken floor or ceil(N / L) times.
TEST(LatinHypercubeTest, LevelsDrawnEquallyOften) {
    for (const std::uint64_t n : {1u, 7u, 1000u, 1002u}) {
        for (const std::uint64_t parts : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::to_string(n) + " samples over " + std::to_string(parts));
            const LatinHypercube cube(5, n);
            std::vector<std::uint64_t> taken(parts, 0);
            for (std::uint64_t i = 0; i < n; ++i)
                ++taken[PartOfStratum(cube.Stratum(i, 3), n, parts)];
            for (std::uint64_t k = 0; k < parts; ++k) {
                EXPECT_GE(taken[k], n / parts);
                EXPECT_LE(taken[k], (n + parts - 1) / parts);
            }
        }
    }
}

}  // namespace
}  // namespace engine
