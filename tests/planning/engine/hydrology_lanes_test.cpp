#include "planning/engine/hydrology_lanes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace engine::hydrology {
namespace {

// Equal to the last bit (a sign of zero or a NaN's payload included).
bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void ExpectSameTotals(const YearTotals& lanes, const YearTotals& alone) {
    EXPECT_TRUE(SameBits(lanes.wetRequirement, alone.wetRequirement));
    EXPECT_TRUE(SameBits(lanes.dryRequirement, alone.dryRequirement));
    EXPECT_TRUE(SameBits(lanes.wetActual, alone.wetActual))
        << lanes.wetActual << " " << alone.wetActual;
    EXPECT_TRUE(SameBits(lanes.dryActual, alone.dryActual))
        << lanes.dryActual << " " << alone.dryActual;
    EXPECT_TRUE(SameBits(lanes.swampDeficit, alone.swampDeficit));
    EXPECT_EQ(lanes.shortageDays, alone.shortageDays);
}

// Years that run short, spill, take in salt and reach the salinities between full and no
// irrigation: the shipped years and seeded random ones with dry spells and floods.
std::vector<HydrologyYearFile> Years() {
    std::vector<HydrologyYearFile> years;
    const HydrologyYearFiles shipped =
        HydrologyYearFiles::LoadFrom(std::filesystem::path(KAVRA_SOURCE_DIR) / "data");
    for (const auto y : {HydrologyYearFiles::kDryYear, HydrologyYearFiles::kWetYear})
        years.push_back(*shipped.File(y));
    std::mt19937_64 random(33);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int n = 0; n < 4; ++n) {
        std::array<double, kDaysPerYear> inflow{};
        std::array<double, kDaysPerYear> rain{};
        for (int d = 0; d < kDaysPerYear; ++d) {
            const bool drySpell = (d / 40 + n) % 3 == 0;
            inflow[d] = drySpell ? 0.05 * unit(random) : 4.0 * unit(random) * unit(random);
            rain[d] = unit(random) < 0.1 ? 80.0 * unit(random) : 0.0;
        }
        years.push_back(HydrologyYearFile::FromSeries("random", inflow, rain));
    }
    return years;
}

HydrologyInputs RandomInputs(std::mt19937_64& random) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    HydrologyInputs in;
    in.agricultureArea = unit(random) < 0.1 ? 0.0 : 6000.0 * unit(random);
    in.irrigatedWet = unit(random) < 0.1 ? 0.0 : unit(random);
    in.irrigatedDry = unit(random) < 0.1 ? 0.0 : 0.2 * unit(random);
    constexpr double kClimate[] = {-1.0, 0.0, 1.0, 0.3};
    in.climateChange = kClimate[random() % 4];
    in.saltIntake = random() % 2 == 0;
    in.reservoir = random() % 3 == 0;
    in.reservoirVolume = 500.0 * unit(random);
    in.regulator = true;
    return in;
}

// Lanes of every count from one to more than a pass holds, each year of a random case in a
// random year file, against the same year simulated a day at a time, with the code of
// every instruction set this processor has.
class HydrologyLanes : public testing::TestWithParam<LaneCode> {};

TEST_P(HydrologyLanes, EveryLaneGivesTheTotalsOfItsYearAlone) {
    if (!Supported(GetParam()))
        GTEST_SKIP() << "the processor lacks the instruction set";
    const std::vector<HydrologyYearFile> years = Years();
    std::mt19937_64 random(7);
    int betweenDays = 0;
    int shortageDays = 0;
    for (std::size_t count = 1; count <= 40; ++count) {
        std::vector<HydrologyInputs> inputs(count);
        std::vector<YearLane> lanes(count);
        for (std::size_t i = 0; i < count; ++i) {
            inputs[i] = RandomInputs(random);
            lanes[i] = {&years[random() % years.size()], &inputs[i]};
        }
        std::vector<YearTotals> totals(count);
        SimulateYears(lanes, totals, GetParam());
        for (std::size_t i = 0; i < count; ++i) {
            SCOPED_TRACE(testing::Message() << count << " lanes, lane " << i);
            DailyTrace trace;
            ExpectSameTotals(totals[i], SimulateDays(*lanes[i].year, inputs[i], &trace));
            for (const auto& z : trace.zoneSalinity) {
                for (const double zone : z)
                    betweenDays += zone >= kIrrigationFull && zone <= kIrrigationNone ? 1 : 0;
            }
            shortageDays += totals[i].shortageDays;
        }
    }
    // The rarer branches were taken.
    EXPECT_GT(betweenDays, 100);
    EXPECT_GT(shortageDays, 100);
}

std::string CodeName(const testing::TestParamInfo<LaneCode>& code) {
    switch (code.param) {
        case LaneCode::kBaseline:
            return "Baseline";
        case LaneCode::kAvx2:
            return "Avx2";
        case LaneCode::kAvx512:
            return "Avx512";
    }
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(InstructionSets, HydrologyLanes,
                         testing::Values(LaneCode::kBaseline, LaneCode::kAvx2, LaneCode::kAvx512),
                         CodeName);

}  // namespace
}  // namespace engine::hydrology
