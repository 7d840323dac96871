// Hydrology and water availability of the river basin for one case: the agricultural
// production value, the shrimp production, the days without drinking water and the
// condition of the swamp.
//
// With the regulator the year is simulated day by day (level and salinity balance of the
// basin, three irrigation zones, the reservoir) with the two year files, weighted by the
// scenario's rainfall class; without it the values come from built-in tables by rainfall
// and climate class. When a year file the case needs is missing or malformed, the case is
// evaluated with the tables (the problem itself is reported once, by whoever loaded the
// files). Everything is recomputed on every run; the daily loop allocates nothing.
//
// Many cases run at once (RunBatch) advance their years side by side in SIMD lanes
// (hydrology_lanes.h); a single run is a batch of one, so every case gets the same
// results, bit for bit, alone or in any batch.
#pragma once

#include <span>

#include "planning/engine/year_file.h"

namespace engine {

// What hydrology reads of a scenario and a strategy.
struct HydrologyInputs {
    double agricultureArea = 2856.0;  // A = 2856 + net land-use change of agriculture, km2
    double shrimpArea = 110.0;        // S = 110 + net change of shrimp, km2
    double irrigatedWet = 0.2;        // fw, fraction of A irrigated in the wet season
    double irrigatedDry = 0.02;       // fd, fraction irrigated in the dry season
    double rainfall = 0.0;            // < 0 dry, 0 average, > 0 wet
    double climateChange = -1.0;      // < 0 none, 0 low, > 0 high
    bool saltIntake = false;          // measure slot 2
    bool reservoir = false;           // slot 3
    double reservoirVolume = 0.0;     // slot 3 value, 10^6 m3
    bool regulator = false;           // slot 4
};

struct HydrologyResults {
    double agriculturalProduction = 0.0;  // million Baht per year
    double shrimpProduction = 0.0;        // million Baht per year at the base price 150
    int shortageDays = 0;                 // whole days per year without drinking water
    double swampCondition = 0.0;          // index, 0 without the regulator
    bool daily = false;                   // the daily simulation produced the values
};

// Results of one simulated year.
struct YearResults {
    double agriculturalProduction = 0.0;
    double shrimpProduction = 0.0;
    int shortageDays = 0;
    double swampCondition = 0.0;
    double swampDeficit = 0.0;  // D, the sum of -h over the days with h < 0
};

// Optional day-by-day record of a simulated year (index d - 1), for tests and views.
struct DailyTrace {
    std::array<double, kDaysPerYear> level{};       // h after the day
    std::array<double, kDaysPerYear> withdrawal{};  // W added to the season's withdrawal
    std::array<std::array<double, 3>, kDaysPerYear> zoneWithdrawal{};  // before shortages
    std::array<std::array<double, 3>, kDaysPerYear> zoneSalinity{};    // z_i after the day
    std::array<double, kDaysPerYear> released{};
    std::array<double, kDaysPerYear> saltIntake{};
    std::array<double, kDaysPerYear> spill{};
    std::array<double, kDaysPerYear> reservoirStorage{};
};

// Share of the irrigation need a zone withdraws at salinity z (of the previous day):
// 1 below 2.5, 0 above 4.0, falling linearly in between.
double ZoneIrrigationFactor(double z);

// Year weights (out of 10) of the dry and the wet year file for a rainfall value.
struct YearWeights {
    int dry = 5;
    int wet = 5;
};
YearWeights YearWeightsFor(double rainfall);

// One year of the daily model with one year file, a day at a time (with its record when
// asked); Run gives the same years, bit for bit.
YearResults SimulateYear(const HydrologyYearFile& year, const HydrologyInputs& in,
                         DailyTrace* trace = nullptr);

class HydrologyModel {
  public:
    // The year files are not owned and may be absent (then only the tables are used).
    explicit HydrologyModel(const HydrologyYearFiles* yearFiles = nullptr)
        : yearFiles_(yearFiles) {}

    // The daily simulation when the regulator is built, otherwise the tables.
    void Run(const HydrologyInputs& in);
    // The daily simulation; falls back to the tables (and returns false) when a year file
    // with a non-zero weight is not available.
    bool RunDaily(const HydrologyInputs& in);
    void RunTables(const HydrologyInputs& in);
    // Runs models[i] with inputs[i] as Run does, the daily years of all of them advanced
    // side by side; the spans have the same size.
    static void RunBatch(std::span<HydrologyModel* const> models,
                         std::span<const HydrologyInputs> inputs);

    [[nodiscard]] const HydrologyResults& Results() const { return results_; }
    [[nodiscard]] double AgriculturalProduction() const { return results_.agriculturalProduction; }
    [[nodiscard]] double ShrimpProduction() const { return results_.shrimpProduction; }
    [[nodiscard]] int ShortageDays() const { return results_.shortageDays; }
    [[nodiscard]] double SwampCondition() const { return results_.swampCondition; }
    // True when the last run wanted the daily simulation but had to use the tables.
    [[nodiscard]] bool FellBackToTables() const { return fellBack_; }

  private:
    const HydrologyYearFiles* yearFiles_;
    HydrologyResults results_;
    bool fellBack_ = false;
};

}  // namespace engine
