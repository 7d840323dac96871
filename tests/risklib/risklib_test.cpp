// CALCULATERAM of the built library with its built-in constants (no constants file
// beside the built library).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

#include "common/core/real_power.h"
#include "tests/risklib/risklib_fixture.h"

namespace {

using risklib_test::BuiltLibrary;
using risklib_test::LoadedLibrary;
using risklib_test::Zeros;

// Index order of the result arrays. These are disturbance types, not the intensity codes that
// index the input: oil is type 3 but is fed by codes 0 and 4.
enum { kTbt, kBeamtrawl, kSand, kOil, kPcb };
enum { kGuillemot, kPlaice, kWhelk, kUrchin };

// Half a unit in the sixth decimal, so a result passes when it agrees with a reference value
// rounded to six decimals.
constexpr double kSixDecimals = 5e-7;
constexpr double kUndisturbedRisk[4] = {1.001402, 1.000021, 0.996717, 1.000012};
// Per species, half the divisor of the time horizon: guillemots get the exponent 10 / (2 * 4.17),
// about 1.2.
constexpr double kTYoung[4] = {4.17, 3.41, 2.08, 2.78};

// The nine (species, type, kind) slices some relation writes.
struct Slice {
    // Species, disturbance type and kind of effect, where kind 0 feeds the survival factor and
    // kind 1 the reproduction factor.
    int s, t, k;
};
// Nine of the 4 * 5 * 2 = 40 slices. A relation added to the library needs an entry here, and the
// count of 31 unserved slices further down changes with it.
constexpr Slice kServed[] = {
    {kGuillemot, kOil, 0}, {kPlaice, kBeamtrawl, 0}, {kWhelk, kBeamtrawl, 0},
    {kWhelk, kSand, 0},    {kUrchin, kBeamtrawl, 0}, {kUrchin, kSand, 0},
    {kGuillemot, kPcb, 1}, {kPlaice, kPcb, 1},       {kWhelk, kTbt, 1},
};

bool IsServed(int s, int t, int k) {
    for (const Slice& x : kServed) {
        if (x.s == s && x.t == t && x.k == k)
            return true;
    }
    return false;
}

// Stricter than std::isnan: a signalling NaN has bit 51 clear and is refused.
bool IsQuietNaN(double v) {
    return std::isnan(v) && (std::bit_cast<std::uint64_t>(v) & (std::uint64_t{1} << 51)) != 0;
}

class RiskLibrary : public testing::Test {
  protected:
    // A fatal failure in SetUp keeps the test body from running, so no test calls through a null
    // function pointer.
    void SetUp() override { ASSERT_TRUE(lib_.Bound()) << BuiltLibrary() << ": " << lib_.Error(); }
    LoadedLibrary lib_{BuiltLibrary()};
};

// With no disturbance every effect is neutral, so the risks depend on the constants alone and can
// be compared with fixed reference values.
TEST_F(RiskLibrary, UndisturbedBay) {
    const core::RamResult r = lib_.Run(Zeros());
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(testing::Message() << "species " << s);
        for (int a = 0; a < 5; ++a) {
            for (int t = 0; t < 5; ++t) {
                EXPECT_EQ(r.DisturbanceTotal[a][t], 0.0);
                // A served slice holds exactly 1.0 here, while an unserved one holds 0.0, which
                // means "no relation" and not "no survival".
                for (int k = 0; k < 2; ++k)
                    EXPECT_EQ(r.EffectFactor[s][t][k][a], IsServed(s, t, k) ? 1.0 : 0.0);
            }
            EXPECT_EQ(r.IntegratedSurvivalReproduction[s][0][a], 1.0);
            EXPECT_EQ(r.IntegratedSurvivalReproduction[s][1][a], 1.0);
            EXPECT_NEAR(r.PopulationRiskPerArea[s][a], kUndisturbedRisk[s], kSixDecimals);
            // The expected share is the current share times risk^(horizon / (2 * t_young)), with
            // the default horizon of 10. For guillemots that is 1.001402^1.199, about 1.00168. The
            // reference risk is itself rounded and the exponent can enlarge that error, hence a
            // tolerance wider than kSixDecimals.
            const double expected = r.CurrentDistribution[s][a] *
                                    std::exp(std::log(kUndisturbedRisk[s]) / (2 * kTYoung[s]) * 10);
            EXPECT_NEAR(r.ExpectedDistribution[s][a], expected, 1e-6);
        }
        EXPECT_NEAR(r.PopulationRisk[s], kUndisturbedRisk[s], kSixDecimals);
    }
    const double guillemot[5] = {0.021053, 0.421053, 0.210526, 0.031579, 0.315789};
    for (int a = 0; a < 5; ++a) {
        EXPECT_NEAR(r.CurrentDistribution[kGuillemot][a], guillemot[a], kSixDecimals);
        EXPECT_DOUBLE_EQ(
            r.WeightedPopulationRisk[kGuillemot][a],
            r.PopulationRiskPerArea[kGuillemot][a] * r.CurrentDistribution[kGuillemot][a]);
    }
}

TEST_F(RiskLibrary, DisturbanceTotalsSumTheirCodes) {
    core::IntensityTable in = Zeros();
    for (int c = 0; c < 10; ++c) {
        for (int a = 0; a < 5; ++a)
            in.Value[c][a] = (1 << c) * (a + 1) / 1024.0;  // each code its own bit
    }
    const core::RamResult r = lib_.Run(in);
    struct {
        int type;
        int codeBits;
    } const sums[] = {{kTbt, (1 << 6) | (1 << 9) | (1 << 2) | (1 << 1)},
                      {kBeamtrawl, 1 << 3},
                      {kSand, 1 << 5},
                      {kOil, (1 << 0) | (1 << 4)},
                      {kPcb, (1 << 7) | (1 << 8)}};
    for (const auto& sum : sums) {
        for (int a = 0; a < 5; ++a) {
            SCOPED_TRACE(testing::Message() << "type " << sum.type << " area " << a);
            EXPECT_EQ(r.DisturbanceTotal[a][sum.type], sum.codeBits * (a + 1) / 1024.0);
        }
    }
}

TEST_F(RiskLibrary, EffectRelations) {
    // Only one code is raised per case, so the factor comes from one relation. The two oil codes
    // add up to one total and must give the same factor. At EC50 the ratio X / EC50 is 1 and so is
    // any power of it, whatever the slope; the expected 0.505 is the midpoint between 1 and 0.01.
    struct Case {
        const char* what;
        int code;
        double level;
        Slice slice;
        double expected;
    } const cases[] = {
        {"survival 0: whelk, sand 0.5", 5, 0.5, {kWhelk, kSand, 0}, 0.610465},
        {"survival 0: urchin, sand 0.5", 5, 0.5, {kUrchin, kSand, 0}, 0.610465},
        {"guillemot, oil 1", 0, 1.0, {kGuillemot, kOil, 0}, 0.454836},
        {"guillemot, oil 1 from fishing", 4, 1.0, {kGuillemot, kOil, 0}, 0.454836},
        {"guillemot, PCB at EC50", 7, 0.5, {kGuillemot, kPcb, 1}, 0.505},
        {"plaice, PCB at EC50", 8, 0.72, {kPlaice, kPcb, 1}, 0.505},
        {"whelk, TBT at EC50", 1, 4.4, {kWhelk, kTbt, 1}, 0.505},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::IntensityTable in = Zeros();
        for (int a = 0; a < 5; ++a)
            in.Value[c.code][a] = c.level;
        const core::RamResult r = lib_.Run(in);
        for (int a = 0; a < 5; ++a)
            EXPECT_NEAR(r.EffectFactor[c.slice.s][c.slice.t][c.slice.k][a], c.expected,
                        kSixDecimals);
    }
}

// The survival effect exactly as the model states it, term by term.
double LiteralSurvival(double I, double m, double b) {
    // 12! = 479001600 still fits into 32 bits, but 13! = 6227020800 does not, so the series cannot
    // be extended without a wider type.
    std::int32_t factorial = 1;
    double series = 1.0;
    for (int n = 1; n <= 12; ++n) {
        factorial *= n;
        // The two powers are taken separately, multiplied and then divided. Writing RealPower(I *
        // b, n) or changing the order of operations could alter the last bit and break the bitwise
        // comparison.
        series += core::RealPower(I, n) * core::RealPower(b, n) / factorial;
    }
    return (1.0 - m) * std::exp(-I) * series + m;
}

TEST_F(RiskLibrary, SurvivalEffectsEqualTheTermByTermSeriesBitForBit) {
    // Default-constructed values are taken as the built-in constants, so the reference uses the
    // same Minimum and Survival as the library without a constants file.
    const core::RamConstantValues defaults;
    // The position in this list is the index into SurvivalRelation, so the order must follow that
    // array.
    constexpr Slice kSurvivalSlices[6] = {{kGuillemot, kOil, 0},    {kPlaice, kBeamtrawl, 0},
                                          {kWhelk, kBeamtrawl, 0},  {kWhelk, kSand, 0},
                                          {kUrchin, kBeamtrawl, 0}, {kUrchin, kSand, 0}};
    for (const double I : {0.0, 1e-3, 0.05, 0.5, 1.0, 2.5, 10.0, 40.0, -0.3}) {
        SCOPED_TRACE(testing::Message() << "total " << I);
        core::IntensityTable in = Zeros();
        for (int a = 0; a < 5; ++a) {
            // Code 4, the other source of oil, stays 0, so the oil total is exactly I.
            in.Value[0][a] = I;  // oil
            in.Value[3][a] = I;  // beamtrawl
            in.Value[5][a] = I;  // sand extraction
        }
        const core::RamResult r = lib_.Run(in);
        for (int rel = 0; rel < 6; ++rel) {
            const Slice sl = kSurvivalSlices[rel];
            const double expected = LiteralSurvival(I, defaults.SurvivalRelation[rel].Minimum,
                                                    defaults.SurvivalRelation[rel].Survival);
            for (int a = 0; a < 5; ++a) {
                // Comparing bits is stricter than ==, which would take 0.0 and -0.0 as equal.
                EXPECT_EQ(std::bit_cast<std::uint64_t>(r.EffectFactor[sl.s][sl.t][sl.k][a]),
                          std::bit_cast<std::uint64_t>(expected))
                    << "relation " << rel << " area " << a;
            }
        }
    }
}

TEST_F(RiskLibrary, IntegratedFactorsCombineTheirEffects) {
    core::IntensityTable in = Zeros();
    for (int a = 0; a < 5; ++a) {
        // Beamtrawl and PCB differ per area, so a result stored under the wrong area does not go
        // unnoticed.
        in.Value[3][a] = 0.2 + 0.1 * a;  // beamtrawl
        in.Value[5][a] = 0.3;            // sand extraction
        in.Value[7][a] = 0.1 * a;        // PCB
        in.Value[1][a] = 0.5;            // TBT
        in.Value[0][a] = 0.05;           // oil
    }
    const core::RamResult r = lib_.Run(in);
    const auto& E = r.EffectFactor;
    const auto& SR = r.IntegratedSurvivalReproduction;
    for (int a = 0; a < 5; ++a) {
        SCOPED_TRACE(testing::Message() << "area " << a);
        EXPECT_EQ(SR[kGuillemot][0][a], E[kGuillemot][kOil][0][a]);
        EXPECT_EQ(SR[kGuillemot][1][a], E[kGuillemot][kPcb][1][a]);
        EXPECT_EQ(SR[kPlaice][0][a], E[kPlaice][kBeamtrawl][0][a]);
        EXPECT_EQ(SR[kPlaice][1][a], E[kPlaice][kPcb][1][a]);
        // Two survival effects on one species multiply: factors of 0.8 and 0.5 would leave 0.4.
        // Species with a single relation take its factor unchanged.
        EXPECT_EQ(SR[kWhelk][0][a], E[kWhelk][kSand][0][a] * E[kWhelk][kBeamtrawl][0][a]);
        EXPECT_EQ(SR[kWhelk][1][a], E[kWhelk][kTbt][1][a]);
        EXPECT_EQ(SR[kUrchin][0][a], E[kUrchin][kBeamtrawl][0][a] * E[kUrchin][kSand][0][a]);
        // No reproduction relation serves urchins, so the factor is the neutral 1.0. Multiplying
        // in their unserved slices, which are 0, would wipe out the risk.
        EXPECT_EQ(SR[kUrchin][1][a], 1.0);
        for (int s = 0; s < 4; ++s) {
            // Each species meets at least one disturbance in each area, even in area 0 where PCB
            // is 0, so every risk must fall below its undisturbed value.
            EXPECT_LT(r.PopulationRiskPerArea[s][a], kUndisturbedRisk[s]);
            EXPECT_GT(r.PopulationRiskPerArea[s][a], 0.0);
        }
    }
}

TEST_F(RiskLibrary, SlicesNoRelationServesAreZeroAfterEveryCall) {
    core::IntensityTable in = Zeros();
    for (int c = 0; c < 10; ++c) {
        for (int a = 0; a < 5; ++a)
            in.Value[c][a] = 0.1 + 0.01 * (c + a);
    }
    core::RamResult r;
    // Three fills, so that a slice the library leaves unwritten cannot pass by luck. Eight bytes
    // of 0xFF read as a NaN, eight of 0x7F as a huge finite number.
    for (const std::uint8_t garbage :
         {std::uint8_t{0xA5}, std::uint8_t{0xFF}, std::uint8_t{0x7F}}) {
        std::memset(&r, garbage, sizeof r);
        // Called directly because Run() puts its own fill into the result first.
        lib_.Function()(&in, &r, 1.0, 10.0);
        int unserved = 0;
        for (int s = 0; s < 4; ++s) {
            for (int t = 0; t < 5; ++t) {
                for (int k = 0; k < 2; ++k) {
                    SCOPED_TRACE(testing::Message() << "slice " << s << "/" << t << "/" << k);
                    const bool served = IsServed(s, t, k);
                    unserved += served ? 0 : 1;
                    for (int a = 0; a < 5; ++a) {
                        // The unserved slices are compared as bits, since EXPECT_EQ with 0.0 would
                        // also accept -0.0.
                        if (served)
                            EXPECT_GT(r.EffectFactor[s][t][k][a], 0.0);
                        else
                            EXPECT_EQ(std::bit_cast<std::uint64_t>(r.EffectFactor[s][t][k][a]), 0u);
                    }
                }
            }
        }
        // 40 slices less the nine in kServed; this also catches a duplicate or lost entry in that
        // table.
        EXPECT_EQ(unserved, 31);
    }
}

TEST_F(RiskLibrary, TrendFactorScalesRisks) {
    core::IntensityTable in = Zeros();
    for (int a = 0; a < 5; ++a)
        in.Value[7][a] = 0.1;
    const core::RamResult one = lib_.Run(in, 1.0);
    for (const double trend : {0.8, 1.2}) {
        SCOPED_TRACE(testing::Message() << "trend " << trend);
        const core::RamResult r = lib_.Run(in, trend);
        for (int s = 0; s < 4; ++s) {
            // The trend multiplies the risks directly, but reaches the expected distribution
            // through the risk's power. At 0.8 the guillemot shares shrink by 0.8^1.199, to about
            // 0.77 of their value.
            EXPECT_NEAR(r.PopulationRisk[s], trend * one.PopulationRisk[s], 1e-12);
            for (int a = 0; a < 5; ++a) {
                EXPECT_NEAR(r.PopulationRiskPerArea[s][a], trend * one.PopulationRiskPerArea[s][a],
                            1e-12);
                EXPECT_NEAR(r.WeightedPopulationRisk[s][a],
                            trend * one.WeightedPopulationRisk[s][a], 1e-12);
                EXPECT_EQ(r.CurrentDistribution[s][a], one.CurrentDistribution[s][a]);
                // The strict comparisons need each current share to be above zero, because a share
                // of 0 stays 0 under any trend.
                if (trend < 1)
                    EXPECT_LT(r.ExpectedDistribution[s][a], one.ExpectedDistribution[s][a]);
                else
                    EXPECT_GT(r.ExpectedDistribution[s][a], one.ExpectedDistribution[s][a]);
            }
        }
    }
}

// A horizon of 0 makes the exponent 0 and the growth factor exp(0) = 1, so the shares must match
// exactly and not just closely.
TEST_F(RiskLibrary, TimeHorizonZeroKeepsTheCurrentDistribution) {
    const core::RamResult r = lib_.Run(Zeros(), 1.0, 0.0);
    for (int s = 0; s < 4; ++s) {
        for (int a = 0; a < 5; ++a)
            EXPECT_EQ(r.ExpectedDistribution[s][a], r.CurrentDistribution[s][a]);
    }
}

TEST_F(RiskLibrary, OutsideTheDomainOnlyAffectedOutputsAreQuietNaN) {
    struct Case {
        const char* what;
        int code;
        double level;
        double trend;
        // Follows from kServed: PCB reaches guillemots and plaice, TBT only whelks. Species
        // outside the relation must keep ordinary numbers.
        bool nanSpecies[4];
    } const cases[] = {
        // (X / EC50)^1.51 of a negative PCB level has no real result.
        {"negative PCB", 7, -0.5, 1.0, {true, true, false, false}},
        // X / EC50 = -1 with an integral slope would divide by zero; with 1.51 it is NaN.
        {"negative TBT", 1, -4.4, 1.0, {false, false, true, false}},
        // A zero trend gives zero risks, whose logarithm is undefined.
        {"zero trend", 0, 0.0, 0.0, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::IntensityTable in = Zeros();
        for (int a = 0; a < 5; ++a)
            in.Value[c.code][a] = c.level;
        const core::RamResult r = lib_.Run(in, c.trend);
        for (int s = 0; s < 4; ++s) {
            SCOPED_TRACE(testing::Message() << "species " << s);
            // A zero trend gives risks of exactly 0; only their logarithm fails.
            const bool riskNaN = c.nanSpecies[s] && c.trend != 0.0;
            for (int a = 0; a < 5; ++a) {
                EXPECT_FALSE(std::isnan(r.CurrentDistribution[s][a]));
                // For a zero trend, ln 0 is minus infinity and exp of that would be a plausible 0;
                // the library has to report NaN instead. Comparing two booleans also checks that
                // unaffected species are not NaN.
                EXPECT_EQ(IsQuietNaN(r.ExpectedDistribution[s][a]), c.nanSpecies[s]);
                EXPECT_EQ(IsQuietNaN(r.PopulationRiskPerArea[s][a]), riskNaN);
            }
            EXPECT_EQ(IsQuietNaN(r.PopulationRisk[s]), riskNaN);
        }
    }
}

TEST_F(RiskLibrary, RepeatedCallsGiveIdenticalBytes) {
    core::IntensityTable in = Zeros();
    for (int c = 0; c < 10; ++c) {
        for (int a = 0; a < 5; ++a)
            in.Value[c][a] = 0.05 * (c + 1) + 0.01 * a;
    }
    const core::RamResult first = lib_.Run(in);
    // A call with other intensities and another trend in between, so that anything kept from it
    // would show up in the third result.
    lib_.Run(Zeros(), 0.8);
    const core::RamResult again = lib_.Run(in);
    // Comparing whole structs as bytes works because Run() gives both the same fill before the
    // call.
    EXPECT_EQ(std::memcmp(&first, &again, sizeof first), 0);
}

TEST_F(RiskLibrary, CallsFromSeveralThreadsAgree) {
    // The library keeps no state between calls, so cases may be evaluated in parallel.
    std::vector<core::IntensityTable> inputs(8, Zeros());
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        for (int c = 0; c < 10; ++c) {
            for (int a = 0; a < 5; ++a)
                inputs[i].Value[c][a] = 0.02 * static_cast<double>(i + 1) * (c + a + 1);
        }
    }
    std::vector<core::RamResult> expected;
    // Computed on one thread before the others start, with the default trend 1.0 and horizon 10.0
    // that the threads pass explicitly.
    for (const core::IntensityTable& in : inputs)
        expected.push_back(lib_.Run(in));

    // One counter per thread, so no lock is needed. The vector must not grow while the threads
    // run, and the counters are read only after every join.
    std::vector<int> mismatches(4, 0);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < mismatches.size(); ++t) {
        // `t` is captured by value because the loop changes it while the thread is already
        // running.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 200; ++round) {
                // Thread t starts at input t, so in the same round the four threads work on
                // different inputs and shared state would mix their results.
                const std::size_t i = (t + static_cast<std::size_t>(round)) % inputs.size();
                const core::RamResult r = lib_.Run(inputs[i], 1.0, 10.0);
                if (std::memcmp(&r, &expected[i], sizeof r) != 0)
                    ++mismatches[t];
            }
        });
    }
    for (std::thread& th : threads)
        th.join();
    for (const int m : mismatches)
        EXPECT_EQ(m, 0);
}

TEST_F(RiskLibrary, NullIntensitiesGiveANotComputableResult) {
    core::RamResult r;
    // Zeros are not NaN, so a NaN found afterwards was written by the call.
    std::memset(&r, 0, sizeof r);
    lib_.Function()(nullptr, &r, 1.0, 10.0);
    EXPECT_TRUE(IsQuietNaN(r.PopulationRisk[0]));
    EXPECT_TRUE(IsQuietNaN(r.ExpectedDistribution[3][4]));
    lib_.Function()(nullptr, nullptr, 1.0, 10.0);  // nothing to write: no crash
}

}  // namespace
