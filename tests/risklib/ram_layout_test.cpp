// The record layouts as the library sees them, and the RAM constants file order.
#include "risklib/ram_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "tests/risklib/risklib_fixture.h"

namespace {

using risklib_test::BuiltLibrary;
using risklib_test::LoadedLibrary;

double DoubleAt(const std::uint8_t* bytes, std::size_t offset) {
    double v;
    std::memcpy(&v, bytes + offset, sizeof v);
    return v;
}

TEST(RamLayout, LibraryReadsAndWritesTheDocumentedOffsets) {
    LoadedLibrary lib(BuiltLibrary());
    ASSERT_TRUE(lib.Bound()) << lib.Error();

    // Raw buffers with guard bytes on both sides: the library must touch exactly
    // 400 bytes of input and 2792 bytes of output.
    constexpr std::size_t kGuard = 64;
    alignas(8) std::uint8_t input[kGuard + 400 + kGuard];
    alignas(8) std::uint8_t output[kGuard + 2792 + kGuard];
    std::memset(input, 0, sizeof input);
    std::memset(output, 0x5A, sizeof output);
    // Intensity code c, area a at byte 40c + 8a: PCB from industry (7) in area C (2)
    // and TBT transboundary (9) in area E (4).
    const double pcb = 0.125, tbt = 0.25;
    std::memcpy(input + kGuard + 40 * 7 + 8 * 2, &pcb, 8);
    std::memcpy(input + kGuard + 40 * 9 + 8 * 4, &tbt, 8);
    // Guards of the input hold values that would show if read.
    const double poison = 1e6;
    for (std::size_t i = 0; i < kGuard; i += 8) {
        std::memcpy(input + i, &poison, 8);
        std::memcpy(input + kGuard + 400 + i, &poison, 8);
    }

    lib.Function()(reinterpret_cast<const core::IntensityTable*>(input + kGuard),
                   reinterpret_cast<core::RamResult*>(output + kGuard), 1.0, 10.0);

    for (std::size_t i = 0; i < kGuard; ++i) {
        ASSERT_EQ(output[i], 0x5A) << "before the result, byte " << i;
        ASSERT_EQ(output[kGuard + 2792 + i], 0x5A) << "after the result, byte " << i;
    }
    const std::uint8_t* r = output + kGuard;
    // DisturbanceTotal[a][t] at 8 * (5a + t).
    EXPECT_EQ(DoubleAt(r, 8 * (5 * 2 + 4)), pcb);
    EXPECT_EQ(DoubleAt(r, 8 * (5 * 4 + 0)), tbt);
    EXPECT_EQ(DoubleAt(r, 8 * (5 * 0 + 0)), 0.0);
    // EffectFactor[s][t][k][a] at 200 + 8 * (50s + 10t + 5k + a): guillemot, PCB,
    // reproduction in area A (undisturbed) and an unserved slice.
    EXPECT_EQ(DoubleAt(r, 200 + 8 * (0 + 10 * 4 + 5 + 0)), 1.0);
    EXPECT_LT(DoubleAt(r, 200 + 8 * (0 + 10 * 4 + 5 + 2)), 1.0);
    EXPECT_EQ(DoubleAt(r, 200 + 8 * (0 + 10 * 1 + 0 + 0)), 0.0);
    // IntegratedSurvivalReproduction[s][k][a] at 1800 + 8 * (10s + 5k + a): the urchin's
    // reproduction is 1.
    EXPECT_EQ(DoubleAt(r, 1800 + 8 * (30 + 5 + 3)), 1.0);
    // PopulationRiskPerArea[s][a] at 2120 + 8 * (5s + a): whelk, area A undisturbed.
    EXPECT_NEAR(DoubleAt(r, 2120 + 8 * (10 + 0)), 0.996717, 5e-7);
    // CurrentDistribution at 2280: guillemot in area B.
    EXPECT_NEAR(DoubleAt(r, 2280 + 8 * 1), 0.421053, 5e-7);
    // WeightedPopulationRisk at 2440 = risk * distribution.
    EXPECT_EQ(DoubleAt(r, 2440 + 8 * 1), DoubleAt(r, 2120 + 8 * 1) * DoubleAt(r, 2280 + 8 * 1));
    // PopulationRisk[s] at 2600: the urchin is undisturbed everywhere.
    EXPECT_NEAR(DoubleAt(r, 2600 + 8 * 3), 1.000012, 5e-7);
    // ExpectedDistribution at 2632, last value at 2784.
    EXPECT_GT(DoubleAt(r, 2632 + 8 * 19), 0.0);
    EXPECT_NE(DoubleAt(r, 2784), 0.0);
}

TEST(RamLayout, FileOrderOfTheConstants) {
    const core::RamConstantValues defaults;
    struct {
        std::size_t index;
        const double* field;
        double value;
    } const cases[] = {
        {0, &defaults.SpeciesAbundance[0][0], 100},
        {19, &defaults.SpeciesAbundance[3][4], 7000},
        {20, &defaults.BaseIntensity[0][0], 0.015},
        {69, &defaults.BaseIntensity[9][4], 0},
        {70, &defaults.SurvivalRelation[0].Minimum, 0.01},
        {71, &defaults.SurvivalRelation[0].Survival, 0.2},
        {81, &defaults.SurvivalRelation[5].Survival, 0.0},
        {82, &defaults.ReproductionRelation[0].Minimum, 0.01},
        {83, &defaults.ReproductionRelation[0].Slope, 1.51},
        {84, &defaults.ReproductionRelation[0].EC50, 0.5},
        {90, &defaults.ReproductionRelation[2].EC50, 4.4},
        {91, &defaults.PopulationParameters[0].repro, 0.368},
        {95, &defaults.PopulationParameters[0].t_adult, 26.43},
        {108, &defaults.PopulationParameters[3].c_adult, 0.6024},
        {110, &defaults.PopulationParameters[3].t_adult, 8.11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index);
        EXPECT_EQ(core::RamConstantSlot(defaults, c.index), c.field);
        EXPECT_EQ(*c.field, c.value);
    }
    EXPECT_EQ(core::RamConstantSlot(defaults, 111), nullptr);

    // Every slot is distinct: the order covers all 111 values once.
    std::vector<const double*> seen;
    for (std::size_t i = 0; i < core::kRamConstantCount; ++i) {
        const double* p = core::RamConstantSlot(defaults, i);
        ASSERT_NE(p, nullptr);
        for (const double* q : seen)
            ASSERT_NE(p, q) << "index " << i;
        seen.push_back(p);
    }
}

TEST(RamLayout, EncodeDecodeLittleEndian) {
    const core::RamConstantValues defaults;
    const auto bytes = core::EncodeRamConstants(defaults);
    ASSERT_EQ(bytes.size(), 888u);
    // 100.0 = 0x4059000000000000, little-endian.
    const std::array<std::uint8_t, 8> hundred = {0, 0, 0, 0, 0, 0, 0x59, 0x40};
    EXPECT_TRUE(std::equal(hundred.begin(), hundred.end(), bytes.begin()));

    core::RamConstantValues v;
    v.SpeciesAbundance[0][0] = -1;
    EXPECT_EQ(core::DecodeRamConstants(bytes, v), 111u);
    EXPECT_EQ(v, defaults);

    // A short buffer replaces what it holds; a trailing partial value is ignored.
    core::RamConstantValues changed;
    changed.SpeciesAbundance[0][1] = 42;
    changed.BaseIntensity[0][0] = 7;
    const auto changedBytes = core::EncodeRamConstants(changed);
    core::RamConstantValues partial;
    EXPECT_EQ(core::DecodeRamConstants(std::span(changedBytes).first(8 * 20 + 7), partial), 20u);
    EXPECT_EQ(partial.SpeciesAbundance[0][1], 42);
    EXPECT_EQ(partial.BaseIntensity[0][0], 0.015);
}

}  // namespace
