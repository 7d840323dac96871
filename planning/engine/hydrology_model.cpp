/*
 * Computes crop and shrimp production, swamp condition and days of drinking-water shortage, either
 * from a daily water and salt balance or from fixed tables. With the regulator, Run goes to
 * RunDaily, which weights a dry and a wet year and turns to the tables when a year it needs is not
 * there; otherwise RunTables does the work. A YearRun carries level, storage and salt from one day
 * to the next, so its days must be run in ascending order and Finish called after the last.
 */
#include "planning/engine/hydrology_model.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kBasinArea = 15.0;            // km2
constexpr double kHighestLevel = 0.3;          // m
constexpr double kLowestLevel = -0.3;          // m
constexpr double kDomesticDemand = 0.06;       // 200 x 300000 x 1e-09, 10^6 m3 per day
constexpr double kDailyLoss = 0.06;            // 10^6 m3 per day
constexpr double kInitialSalt = 3.0;           // salt content M
constexpr double kSalinityVolume = 75.0;       // water body volume for salinity
constexpr double kZoneSalinityDivisor = 25.0;  // 75 / 3
constexpr std::array<double, 3> kZoneShare = {4.0 / 7.0, 2.0 / 7.0, 1.0 / 7.0};
constexpr double kIntakeSalinity = 25.0;
constexpr double kFreshSalinity = 0.04;
constexpr double kDrinkingSalinityLimit = 0.4;
constexpr double kReservoirBase = 250.0;  // 10^6 m3
constexpr double kYieldWet = 350000.0;    // per km2
constexpr double kYieldDry = 400000.0;
constexpr double kYieldRainFed = 180000.0;
constexpr double kCropPrice = 4.62;
constexpr double kShrimpYield = 630000.0;
constexpr double kShrimpBasePrice = 150.0;

// Tables of the method without the regulator: rows dry, average, wet rainfall; columns
// none, low, high climate change.
constexpr int kTableShortageDays[3][3] = {{125, 225, 250}, {75, 125, 150}, {0, 50, 75}};
constexpr double kTableYieldChange[3][3] = {{-30, -35, -40}, {-15, -20, -25}, {0, -5, -10}};
constexpr double kTableShrimpLoss[3] = {0.0, 10.0, 30.0};

// The wet season: months 1 and 9-12 (days 1-31 and 245-366).
constexpr bool IsWetDay(int d) {
    return d <= 31 || d >= 245;
}

double ShrimpAreaLoss(double climateChange) {
    if (climateChange == 0.0)
        return 10.0;
    if (climateChange == 1.0)
        return 30.0;
    return 0.0;
}

// Kept internal so that the daily loop inlines it (also in position-independent code).
inline double IrrigationFactor(double z) {
    if (z < 2.5)
        return 1.0;
    if (z > 4.0)
        return 0.0;
    // Falls in a straight line from 1 at 2.5 to 0 at 4, without a jump at either end; a salinity
    // of 3.25 gives 0.5.
    return (4.0 - z) / 1.5;
}

}  // namespace

double ZoneIrrigationFactor(double z) {
    return IrrigationFactor(z);
}

// The weights are tenths that add up to 10, which is why RunDaily divides its sums by 10.
YearWeights YearWeightsFor(double rainfall) {
    if (rainfall < 0.0)
        return {10, 0};
    if (rainfall > 0.0)
        return {0, 10};
    return {5, 5};
}

namespace {

// One simulated year, advanced a day at a time; two years of a case can be advanced side
// by side (their arithmetic is independent, so the processor overlaps them).
class YearRun {
  public:
    // The storage starts at 60 per cent of the volume: 250 without a new reservoir gives 150. The
    // volume of the new reservoir counts only when `in.reservoir` is set.
    YearRun(const HydrologyYearFile& year, const HydrologyInputs& in, DailyTrace* trace)
        : in_(in),
          dd_(year.Drivers(ClimateVariantOf(in.climateChange))),
          trace_(trace),
          storage_((kReservoirBase + (in.reservoir ? in.reservoirVolume : 0.0)) * 1.2 * 0.5),
          wetZoneArea_(in.agricultureArea * in.irrigatedWet / 3.0),
          dryZoneArea_(in.agricultureArea * in.irrigatedDry / 3.0),
          wetIrrigated_(in.agricultureArea * in.irrigatedWet),
          dryIrrigated_(in.agricultureArea * in.irrigatedDry) {
        // The first day needs the salinities of a day before it. With M_ at 3, the first zone
        // starts at 4/7 x 3 / 25, about 0.069.
        for (int i = 0; i < 3; ++i)
            z_[i] = kZoneShare[i] * M_ / (kSalinityVolume / 3.0);
    }

    // Day k + 1.
    void Day(int k) {
        // `k` counts from 0 and IsWetDay from 1, so k = 30 is the last day of the first wet span
        // and k = 244 starts the second.
        const bool wet = IsWetDay(k + 1);
        const double q = dd_.requiredDepth[k];
        const double Q = dd_.inflow[k];
        const double rainVolume = dd_.rainVolume[k];

        // The requirement ignores salinity, while the withdrawal below is reduced by it; Finish
        // takes the difference as the season's shortage.
        if (wet)
            wetRequirement_ += q * wetIrrigated_;
        else
            dryRequirement_ += q * dryIrrigated_;

        // Withdrawal by zone, with the zone salinities of the previous day.
        const double zoneArea = wet ? wetZoneArea_ : dryZoneArea_;
        // These are the amounts before any cut. A cut further down lowers only `W`, so the traced
        // zones can add up to more than the traced withdrawal.
        std::array<double, 3> zw{};
        double W = 0.0;
        for (int i = 0; i < 3; ++i) {
            zw[i] = IrrigationFactor(z_[i]) * q * zoneArea;
            W += zw[i];
        }

        // Volumes in 10^6 m3 divided by km2 give metres: a surplus of 1.5 raises the level by 0.1.
        h_ += (rainVolume + Q - kDomesticDemand - W - kDailyLoss) / kBasinArea;

        // Both start at 0 every day: only the branches that set them change them.
        double spill = 0.0;
        double released = 0.0;
        double saltIntake = 0.0;
        if (h_ > kHighestLevel) {
            // The volume above the highest level leaves as spill: a level of 0.4 spills 1.5 and is
            // set back to 0.3.
            spill = (h_ - kHighestLevel) * kBasinArea;
            h_ = kHighestLevel;
        } else if (h_ < kLowestLevel) {
            double shortage = (kLowestLevel - h_) * kBasinArea;
            h_ = kLowestLevel;
            // While storage is above 0 it covers the whole shortage, so that day has neither salt
            // intake nor a cut in withdrawal. Nothing refills the storage during the year.
            if (storage_ > 0.0) {
                storage_ -= shortage;
                released = shortage;
                shortage = 0.0;
            }
            // A shortage left over is met by letting in salt water, which keeps the withdrawal but
            // raises the salt content, or else by cutting the withdrawal.
            if (in_.saltIntake) {
                saltIntake = shortage;
            } else {
                W -= shortage;
                // The cut cannot exceed the withdrawal; the rest lowers the level below its lowest
                // value. With W = 0.6 and a shortage of 0.9, W becomes 0 and the level -0.32.
                if (W < 0.0) {
                    h_ = W / kBasinArea + kLowestLevel;
                    W = 0.0;
                }
            }
        }

        if (wet)
            wetActual_ += W;
        else
            dryActual_ += W;

        // Must follow the level step, since it needs the day's spill, release and final
        // withdrawal. Outflow carries salt at the concentration M_ / 75 of the previous day: with
        // M_ = 3, each unit of outflow removes 0.04.
        M_ += kIntakeSalinity * saltIntake + kFreshSalinity * (Q + released + rainVolume) -
              (spill + W + kDomesticDemand + kDailyLoss) * M_ / kSalinityVolume;
        // The new salinities steer the next day's withdrawal, so they are updated only after
        // today's has been settled.
        for (int i = 0; i < 3; ++i)
            z_[i] = kZoneShare[i] * M_ / kZoneSalinityDivisor;

        // The first zone has the largest share and is therefore the saltiest while M_ is positive.
        // It passes the limit of 0.4 when M_ exceeds 17.5.
        if (z_[0] > kDrinkingSalinityLimit)
            ++shortageDays_;
        if (h_ < 0.0)
            swampDeficit_ += -h_;

        if (trace_) {
            trace_->level[k] = h_;
            trace_->withdrawal[k] = W;
            trace_->zoneWithdrawal[k] = zw;
            trace_->zoneSalinity[k] = z_;
            trace_->released[k] = released;
            trace_->saltIntake[k] = saltIntake;
            trace_->spill[k] = spill;
            trace_->reservoirStorage[k] = storage_;
        }
    }

    [[nodiscard]] YearResults Finish() const {
        const double A = in_.agricultureArea;
        const double fw = in_.irrigatedWet;
        const double fd = in_.irrigatedDry;
        // A season without irrigated area has no shortage (and no division by zero).
        const double sw =
            wetIrrigated_ != 0.0 ? (wetRequirement_ - wetActual_) / (fw * A) * 1000.0 : 0.0;
        const double sd =
            dryIrrigated_ != 0.0 ? (dryRequirement_ - dryActual_) / (fd * A) * 1000.0 : 0.0;
        // The shortage is in mm, and each mm costs 0.08 per cent of the yield: 250 mm costs 20 per
        // cent. The cap, reached at 1250 mm, keeps the yield from going negative.
        const double lw = std::min(100.0, 0.08 * sw);
        const double ld = std::min(100.0, 0.08 * sd);
        const double lr = std::min(100.0, 0.04 * dd_.rainFedDeficit);
        const double Yw = (1.0 - lw / 100.0) * kYieldWet;
        const double Yd = (1.0 - ld / 100.0) * kYieldDry;
        // At lr = 14.418 the factor is 1; a smaller loss lifts the yield above its base value.
        const double Yr = (1.0 - (lr - 14.418) / 100.0) * kYieldRainFed;

        YearResults r;
        r.agriculturalProduction =
            (A * fw * Yw + (1.0 - fw) * A * Yr + A * fd * Yd) * kCropPrice / 1000000.0;
        r.swampDeficit = swampDeficit_;
        // Fifty times the root of the mean daily depth below level 0: a mean of 0.04 m gives 10.
        r.swampCondition = 0.5 * 100.0 * std::sqrt(swampDeficit_ / kDaysPerYear);
        r.shrimpProduction = (in_.shrimpArea - 13.0 - ShrimpAreaLoss(in_.climateChange)) *
                             kShrimpYield * kShrimpBasePrice / 1000000.0;
        r.shortageDays = shortageDays_;
        return r;
    }

  private:
    // Inputs and drivers are held by reference, so both must outlive the run.
    const HydrologyInputs& in_;
    const DailyDrivers& dd_;
    DailyTrace* trace_;
    double storage_;
    const double wetZoneArea_;
    const double dryZoneArea_;
    const double wetIrrigated_;
    const double dryIrrigated_;
    double h_ = kHighestLevel;
    double M_ = kInitialSalt;
    std::array<double, 3> z_{};
    double wetRequirement_ = 0.0;
    double dryRequirement_ = 0.0;
    double wetActual_ = 0.0;
    double dryActual_ = 0.0;
    double swampDeficit_ = 0.0;
    int shortageDays_ = 0;
};

}  // namespace

YearResults SimulateYear(const HydrologyYearFile& year, const HydrologyInputs& in,
                         DailyTrace* trace) {
    YearRun run(year, in, trace);
    for (int k = 0; k < kDaysPerYear; ++k)
        run.Day(k);
    return run.Finish();
}

void HydrologyModel::Run(const HydrologyInputs& in) {
    if (in.regulator)
        (void)RunDaily(in);
    else
        RunTables(in);
}

bool HydrologyModel::RunDaily(const HydrologyInputs& in) {
    const YearWeights w = YearWeightsFor(in.rainfall);
    const HydrologyYearFile* dry =
        yearFiles_ ? yearFiles_->File(HydrologyYearFiles::kDryYear) : nullptr;
    const HydrologyYearFile* wet =
        yearFiles_ ? yearFiles_->File(HydrologyYearFiles::kWetYear) : nullptr;
    // Only a year with a weight has to be present: dry rainfall does not need the wet year's file.
    if ((w.dry != 0 && !dry) || (w.wet != 0 && !wet)) {
        RunTables(in);
        // Has to come after RunTables, which clears the flag itself.
        fellBack_ = true;
        return false;
    }

    double agriculture = 0.0;
    double shrimp = 0.0;
    double swamp = 0.0;
    int days = 0;
    const auto add = [&](const YearResults& y, int weight) {
        agriculture += weight * y.agriculturalProduction;
        shrimp += weight * y.shrimpProduction;
        swamp += weight * y.swampCondition;
        days += weight * y.shortageDays;
    };
    if (w.dry != 0 && w.wet != 0) {
        YearRun a(*dry, in, nullptr);
        YearRun b(*wet, in, nullptr);
        // The two runs share only data they read, so interleaving their days gives the same
        // results as running one after the other.
        for (int k = 0; k < kDaysPerYear; ++k) {
            a.Day(k);
            b.Day(k);
        }
        add(a.Finish(), w.dry);
        add(b.Finish(), w.wet);
    } else if (w.dry != 0) {
        add(SimulateYear(*dry, in), w.dry);
    } else {
        add(SimulateYear(*wet, in), w.wet);
    }

    results_.agriculturalProduction = agriculture / 10.0;
    results_.shrimpProduction = shrimp / 10.0;
    results_.swampCondition = swamp / 10.0;
    // Integer division drops the fraction: 41 and 20 days at weights 5 and 5 sum to 305 and give
    // 30.
    results_.shortageDays = days / 10;
    results_.daily = true;
    fellBack_ = false;
    return true;
}

void HydrologyModel::RunTables(const HydrologyInputs& in) {
    const double A = in.agricultureArea;
    const double S = in.shrimpArea;
    const double fw = in.irrigatedWet;
    const double fd = in.irrigatedDry;
    const int g = in.rainfall < 0.0 ? 0 : (in.rainfall == 0.0 ? 1 : 2);
    const int l = in.climateChange < 0.0 ? 0 : (in.climateChange == 0.0 ? 1 : 2);

    // One percentage applies to all three yields: dry rainfall with high climate change gives -40,
    // which takes the wet-season yield from 350000 to 210000.
    const double t = kTableYieldChange[g][l];
    const double Yw = (1.0 + t / 100.0) * kYieldWet;
    const double Yd = (1.0 + t / 100.0) * kYieldDry;
    const double Yr = (1.0 + t / 100.0) * kYieldRainFed;

    // Up to a fifth irrigated, the yield is the area-weighted mean of irrigated and rain-fed land.
    // Beyond that, the mean at 0.2 is scaled by (1 - fw) / 0.8, which joins without a jump at 0.2,
    // halves it at 0.6 and reaches 0 at 1.
    const double wetYield = (fw >= 0.0 && fw <= 0.2) ? fw * Yw + (1.0 - fw) * Yr
                                                     : (1.0 - fw) * (0.2 * Yw + 0.8 * Yr) / 0.8;
    double dryYield = 0.0;
    // The dry-season yield is full up to a share of 0.02 and falls in a straight line to 0 at
    // 0.04; 0.03 gives half. Outside these ranges it stays 0.
    if (fd >= 0.0 && fd <= 0.02)
        dryYield = Yd;
    else if (fd > 0.02 && fd <= 0.04)
        dryYield = Yd * (2.0 - fd / 0.02);

    results_.agriculturalProduction =
        (wetYield * A * kCropPrice + A * fd * dryYield * kCropPrice) / 1000000.0;
    results_.shrimpProduction =
        (S - kTableShrimpLoss[l]) * kShrimpYield * kShrimpBasePrice / 1000000.0;
    results_.shortageDays = kTableShortageDays[g][l];
    // The tables hold no swamp figure, so it is set to 0, and `daily` tells these results from
    // simulated ones.
    results_.swampCondition = 0.0;
    results_.daily = false;
    fellBack_ = false;
}

}  // namespace engine
