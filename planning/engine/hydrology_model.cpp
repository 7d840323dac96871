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

}  // namespace

double ZoneIrrigationFactor(double z) {
    if (z < 2.5)
        return 1.0;
    if (z > 4.0)
        return 0.0;
    return (4.0 - z) / 1.5;
}

YearWeights YearWeightsFor(double rainfall) {
    if (rainfall < 0.0)
        return {10, 0};
    if (rainfall > 0.0)
        return {0, 10};
    return {5, 5};
}

YearResults SimulateYear(const HydrologyYearFile& year, const HydrologyInputs& in,
                         DailyTrace* trace) {
    const double A = in.agricultureArea;
    const double S = in.shrimpArea;
    const double fw = in.irrigatedWet;
    const double fd = in.irrigatedDry;
    const DailyDrivers& dd = year.Drivers(ClimateVariantOf(in.climateChange));

    const double reservoirVolume = kReservoirBase + (in.reservoir ? in.reservoirVolume : 0.0);
    double storage = reservoirVolume * 1.2 * 0.5;
    double h = kHighestLevel;
    double M = kInitialSalt;
    std::array<double, 3> z{};
    for (int i = 0; i < 3; ++i)
        z[i] = kZoneShare[i] * M / (kSalinityVolume / 3.0);
    const double wetZoneArea = A * fw / 3.0;
    const double dryZoneArea = A * fd / 3.0;
    const double wetIrrigated = A * fw;
    const double dryIrrigated = A * fd;

    double wetRequirement = 0.0;
    double dryRequirement = 0.0;
    double wetActual = 0.0;
    double dryActual = 0.0;
    double swampDeficit = 0.0;
    int shortageDays = 0;

    for (int k = 0; k < kDaysPerYear; ++k) {
        const bool wet = IsWetDay(k + 1);
        const double q = dd.requiredDepth[k];
        const double Q = dd.inflow[k];
        const double rainVolume = dd.rainVolume[k];

        if (wet)
            wetRequirement += q * wetIrrigated;
        else
            dryRequirement += q * dryIrrigated;

        // Withdrawal by zone, with the zone salinities of the previous day.
        const double zoneArea = wet ? wetZoneArea : dryZoneArea;
        std::array<double, 3> zw{};
        double W = 0.0;
        for (int i = 0; i < 3; ++i) {
            zw[i] = ZoneIrrigationFactor(z[i]) * q * zoneArea;
            W += zw[i];
        }

        h += (rainVolume + Q - kDomesticDemand - W - kDailyLoss) / kBasinArea;

        // Both start at 0 every day: only the branches that set them change them.
        double spill = 0.0;
        double released = 0.0;
        double saltIntake = 0.0;
        if (h > kHighestLevel) {
            spill = (h - kHighestLevel) * kBasinArea;
            h = kHighestLevel;
        } else if (h < kLowestLevel) {
            double shortage = (kLowestLevel - h) * kBasinArea;
            h = kLowestLevel;
            if (storage > 0.0) {
                storage -= shortage;
                released = shortage;
                shortage = 0.0;
            }
            if (in.saltIntake) {
                saltIntake = shortage;
            } else {
                W -= shortage;
                if (W < 0.0) {
                    h = W / kBasinArea + kLowestLevel;
                    W = 0.0;
                }
            }
        }

        if (wet)
            wetActual += W;
        else
            dryActual += W;

        M += kIntakeSalinity * saltIntake + kFreshSalinity * (Q + released + rainVolume) -
             (spill + W + kDomesticDemand + kDailyLoss) * M / kSalinityVolume;
        for (int i = 0; i < 3; ++i)
            z[i] = kZoneShare[i] * M / kZoneSalinityDivisor;

        if (z[0] > kDrinkingSalinityLimit)
            ++shortageDays;
        if (h < 0.0)
            swampDeficit += -h;

        if (trace) {
            trace->level[k] = h;
            trace->withdrawal[k] = W;
            trace->zoneWithdrawal[k] = zw;
            trace->zoneSalinity[k] = z;
            trace->released[k] = released;
            trace->saltIntake[k] = saltIntake;
            trace->spill[k] = spill;
            trace->reservoirStorage[k] = storage;
        }
    }

    // A season without irrigated area has no shortage (and no division by zero).
    const double sw = wetIrrigated != 0.0 ? (wetRequirement - wetActual) / (fw * A) * 1000.0 : 0.0;
    const double sd = dryIrrigated != 0.0 ? (dryRequirement - dryActual) / (fd * A) * 1000.0 : 0.0;
    const double lw = std::min(100.0, 0.08 * sw);
    const double ld = std::min(100.0, 0.08 * sd);
    const double lr = std::min(100.0, 0.04 * dd.rainFedDeficit);
    const double Yw = (1.0 - lw / 100.0) * kYieldWet;
    const double Yd = (1.0 - ld / 100.0) * kYieldDry;
    const double Yr = (1.0 - (lr - 14.418) / 100.0) * kYieldRainFed;

    YearResults r;
    r.agriculturalProduction =
        (A * fw * Yw + (1.0 - fw) * A * Yr + A * fd * Yd) * kCropPrice / 1000000.0;
    r.swampDeficit = swampDeficit;
    r.swampCondition = 0.5 * 100.0 * std::sqrt(swampDeficit / kDaysPerYear);
    r.shrimpProduction =
        (S - 13.0 - ShrimpAreaLoss(in.climateChange)) * kShrimpYield * kShrimpBasePrice / 1000000.0;
    r.shortageDays = shortageDays;
    return r;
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
    if ((w.dry != 0 && !dry) || (w.wet != 0 && !wet)) {
        RunTables(in);
        fellBack_ = true;
        return false;
    }

    double agriculture = 0.0;
    double shrimp = 0.0;
    double swamp = 0.0;
    int days = 0;
    const auto add = [&](const HydrologyYearFile& year, int weight) {
        const YearResults y = SimulateYear(year, in);
        agriculture += weight * y.agriculturalProduction;
        shrimp += weight * y.shrimpProduction;
        swamp += weight * y.swampCondition;
        days += weight * y.shortageDays;
    };
    if (w.dry != 0)
        add(*dry, w.dry);
    if (w.wet != 0)
        add(*wet, w.wet);

    results_.agriculturalProduction = agriculture / 10.0;
    results_.shrimpProduction = shrimp / 10.0;
    results_.swampCondition = swamp / 10.0;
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

    const double t = kTableYieldChange[g][l];
    const double Yw = (1.0 + t / 100.0) * kYieldWet;
    const double Yd = (1.0 + t / 100.0) * kYieldDry;
    const double Yr = (1.0 + t / 100.0) * kYieldRainFed;

    const double wetYield = (fw >= 0.0 && fw <= 0.2) ? fw * Yw + (1.0 - fw) * Yr
                                                     : (1.0 - fw) * (0.2 * Yw + 0.8 * Yr) / 0.8;
    double dryYield = 0.0;
    if (fd >= 0.0 && fd <= 0.02)
        dryYield = Yd;
    else if (fd > 0.02 && fd <= 0.04)
        dryYield = Yd * (2.0 - fd / 0.02);

    results_.agriculturalProduction =
        (wetYield * A * kCropPrice + A * fd * dryYield * kCropPrice) / 1000000.0;
    results_.shrimpProduction =
        (S - kTableShrimpLoss[l]) * kShrimpYield * kShrimpBasePrice / 1000000.0;
    results_.shortageDays = kTableShortageDays[g][l];
    results_.swampCondition = 0.0;
    results_.daily = false;
    fellBack_ = false;
}

}  // namespace engine
