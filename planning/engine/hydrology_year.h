// What the two ways of simulating a year of the daily hydrology share: the basin's
// constants, the running totals a year leaves, and the year's results made from them.
// hydrology_model.cpp advances one year at a time (with its day-by-day record);
// hydrology_lanes.cpp advances many years side by side, with the same operations in the
// same order for every year, so both give the same totals bit for bit.
#pragma once

#include <array>

#include "planning/engine/hydrology_model.h"

namespace engine::hydrology {

inline constexpr double kBasinArea = 15.0;            // km2
inline constexpr double kHighestLevel = 0.3;          // m
inline constexpr double kLowestLevel = -0.3;          // m
inline constexpr double kDomesticDemand = 0.06;       // 200 x 300000 x 1e-09, 10^6 m3 per day
inline constexpr double kDailyLoss = 0.06;            // 10^6 m3 per day
inline constexpr double kInitialSalt = 3.0;           // salt content M
inline constexpr double kSalinityVolume = 75.0;       // water body volume for salinity
inline constexpr double kZoneSalinityDivisor = 25.0;  // 75 / 3
inline constexpr std::array<double, 3> kZoneShare = {4.0 / 7.0, 2.0 / 7.0, 1.0 / 7.0};
inline constexpr double kIntakeSalinity = 25.0;
inline constexpr double kFreshSalinity = 0.04;
inline constexpr double kDrinkingSalinityLimit = 0.4;
inline constexpr double kReservoirBase = 250.0;  // 10^6 m3
// Zone salinities at which irrigation starts to fall and stops.
inline constexpr double kIrrigationFull = 2.5;
inline constexpr double kIrrigationNone = 4.0;
inline constexpr double kIrrigationSpan = 1.5;

// The wet season: months 1 and 9-12 (days 1-31 and 245-366).
constexpr bool IsWetDay(int d) {
    return d <= 31 || d >= 245;
}

// The storage of the reservoir at the start of the year.
inline double InitialStorage(const HydrologyInputs& in) {
    return (kReservoirBase + (in.reservoir ? in.reservoirVolume : 0.0)) * 1.2 * 0.5;
}

// What a simulated year adds up day by day.
struct YearTotals {
    double wetRequirement = 0.0;
    double dryRequirement = 0.0;
    double wetActual = 0.0;
    double dryActual = 0.0;
    double swampDeficit = 0.0;
    int shortageDays = 0;
};

// The days of one year, one at a time, with their record when asked (SimulateYear).
YearTotals SimulateDays(const HydrologyYearFile& year, const HydrologyInputs& in,
                        DailyTrace* trace = nullptr);

// The year's results from its totals.
YearResults FinishYear(const HydrologyInputs& in, const DailyDrivers& drivers,
                       const YearTotals& totals);

}  // namespace engine::hydrology
