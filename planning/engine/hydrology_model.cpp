/*
 * Computes crop and shrimp production, swamp condition and days without drinking water for one
 * case or a batch. Cases without the regulator, or lacking a year file they need, are read from
 * tables; the others simulate a dry year, a wet year or both day by day and blend them by weight.
 * RunBatch sorts the cases, and DailyBatch gathers their years into lanes, runs them and turns the
 * totals into results with FinishYear. Few years go through YearRun, more through SimulateYears;
 * both must give identical bits, so a change to the daily arithmetic has to be made in both.
 */
#include "planning/engine/hydrology_model.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "planning/engine/hydrology_lanes.h"
#include "planning/engine/hydrology_year.h"

namespace engine {

using namespace hydrology;

namespace {

constexpr double kYieldWet = 350000.0;  // per km2
constexpr double kYieldDry = 400000.0;
constexpr double kYieldRainFed = 180000.0;
constexpr double kCropPrice = 4.62;
constexpr double kShrimpYield = 630000.0;
constexpr double kShrimpBasePrice = 150.0;

// Tables of the method without the regulator: rows dry, average, wet rainfall; columns
// none, low, high climate change.
constexpr int kTableShortageDays[3][3] = {{125, 225, 250}, {75, 125, 150}, {0, 50, 75}};
// Per cent added to the base yields: dry rainfall with high climate change gives -40, so 350000
// becomes 210000.
constexpr double kTableYieldChange[3][3] = {{-30, -35, -40}, {-15, -20, -25}, {0, -5, -10}};
constexpr double kTableShrimpLoss[3] = {0.0, 10.0, 30.0};

double ShrimpAreaLoss(double climateChange) {
    if (climateChange == 0.0)
        return 10.0;
    if (climateChange == 1.0)
        return 30.0;
    return 0.0;
}

// Kept internal so that the daily loop inlines it (also in position-independent code).
inline double IrrigationFactor(double z) {
    if (z < kIrrigationFull)
        return 1.0;
    if (z > kIrrigationNone)
        return 0.0;
    // Both limits belong to this linear part and join without a step: with limits 2.5 and 4, z =
    // 2.5 gives 1.5 / 1.5 = 1 and z = 3.25 gives 0.5. A NaN fails both tests above and stays a
    // NaN.
    return (kIrrigationNone - z) / kIrrigationSpan;
}

}  // namespace

double ZoneIrrigationFactor(double z) {
    return IrrigationFactor(z);
}

// The weights are tenths that add up to 10. A year of weight 0 is not simulated, and its file may
// be absent.
YearWeights YearWeightsFor(double rainfall) {
    if (rainfall < 0.0)
        return {10, 0};
    if (rainfall > 0.0)
        return {0, 10};
    return {5, 5};
}

// The drivers must be those the totals were simulated with, because the rain-fed deficit is taken
// from them and not from the totals.
YearResults hydrology::FinishYear(const HydrologyInputs& in, const DailyDrivers& drivers,
                                  const YearTotals& t) {
    const double A = in.agricultureArea;
    const double fw = in.irrigatedWet;
    const double fd = in.irrigatedDry;
    // A season without irrigated area has no shortage (and no division by zero).
    const double sw = A * fw != 0.0 ? (t.wetRequirement - t.wetActual) / (fw * A) * 1000.0 : 0.0;
    const double sd = A * fd != 0.0 ? (t.dryRequirement - t.dryActual) / (fd * A) * 1000.0 : 0.0;
    // The loss grows by 0.08 % per unit of shortage and is capped so that a yield cannot turn
    // negative: a shortage of 500 costs 40 %, and from 1250 on nothing is harvested.
    const double lw = std::min(100.0, 0.08 * sw);
    const double ld = std::min(100.0, 0.08 * sd);
    const double lr = std::min(100.0, 0.04 * drivers.rainFedDeficit);
    const double Yw = (1.0 - lw / 100.0) * kYieldWet;
    const double Yd = (1.0 - ld / 100.0) * kYieldDry;
    // The rain-fed loss is counted from 14.418 %, the loss at which the base yield holds; with no
    // deficit the yield is about 205952, above the base.
    const double Yr = (1.0 - (lr - 14.418) / 100.0) * kYieldRainFed;

    YearResults r;
    // In the wet season the area is split into an irrigated part fw and a rain-fed part 1 - fw;
    // the dry-season crop on the part fd comes on top of both.
    r.agriculturalProduction =
        (A * fw * Yw + (1.0 - fw) * A * Yr + A * fd * Yd) * kCropPrice / 1000000.0;
    r.swampDeficit = t.swampDeficit;
    // The root of the mean daily deficit, scaled by 50: a mean of 0.04 gives 50 x 0.2 = 10.
    r.swampCondition = 0.5 * 100.0 * std::sqrt(t.swampDeficit / kDaysPerYear);
    r.shrimpProduction = (in.shrimpArea - 13.0 - ShrimpAreaLoss(in.climateChange)) * kShrimpYield *
                         kShrimpBasePrice / 1000000.0;
    r.shortageDays = t.shortageDays;
    return r;
}

namespace {

// One simulated year, advanced a day at a time, with its day-by-day record.
class YearRun {
  public:
    // Both the year and the inputs are kept by reference and must outlive the run. The first day
    // already needs zone salinities, so they are derived here from the initial salt mass, which
    // its member initializer has set before this body runs.
    YearRun(const HydrologyYearFile& year, const HydrologyInputs& in, DailyTrace* trace)
        : in_(in),
          dd_(year.Drivers(ClimateVariantOf(in.climateChange))),
          trace_(trace),
          storage_(InitialStorage(in)),
          wetZoneArea_(in.agricultureArea * in.irrigatedWet / 3.0),
          dryZoneArea_(in.agricultureArea * in.irrigatedDry / 3.0),
          wetIrrigated_(in.agricultureArea * in.irrigatedWet),
          dryIrrigated_(in.agricultureArea * in.irrigatedDry) {
        for (int i = 0; i < 3; ++i)
            z_[i] = kZoneShare[i] * M_ / kZoneSalinityDivisor;
    }

    // Day k + 1.
    void Day(int k) {
        const bool wet = IsWetDay(k + 1);
        const double q = dd_.requiredDepth[k];
        const double Q = dd_.inflow[k];
        const double rainVolume = dd_.rainVolume[k];

        // The requirement is booked before salinity or shortage reduces anything; FinishYear takes
        // the yield loss from its gap to the actual withdrawal.
        if (wet)
            t_.wetRequirement += q * wetIrrigated_;
        else
            t_.dryRequirement += q * dryIrrigated_;

        // Withdrawal by zone, with the zone salinities of the previous day.
        const double zoneArea = wet ? wetZoneArea_ : dryZoneArea_;
        std::array<double, 3> zw{};
        double W = 0.0;
        for (int i = 0; i < 3; ++i) {
            zw[i] = IrrigationFactor(z_[i]) * q * zoneArea;
            W += zw[i];
        }

        // The level moves by the day's whole water balance first and is brought back within its
        // limits afterwards; the corrections below are volumes, hence the factor kBasinArea.
        h_ += (rainVolume + Q - kDomesticDemand - W - kDailyLoss) / kBasinArea;

        // Both start at 0 every day: only the branches that set them change them.
        double spill = 0.0;
        double released = 0.0;
        double saltIntake = 0.0;
        if (h_ > kHighestLevel) {
            spill = (h_ - kHighestLevel) * kBasinArea;
            h_ = kHighestLevel;
        } else if (h_ < kLowestLevel) {
            double shortage = (kLowestLevel - h_) * kBasinArea;
            h_ = kLowestLevel;
            // The reservoir is asked first. Its release covers the whole shortage, so the branches
            // below then work with 0 and change nothing. Storage is not refilled during the year.
            if (storage_ > 0.0) {
                storage_ -= shortage;
                released = shortage;
                shortage = 0.0;
            }
            // With salt intake the remaining shortage is replaced by salt water and irrigation
            // keeps its full withdrawal; otherwise irrigation is cut by it.
            if (in_.saltIntake) {
                saltIntake = shortage;
            } else {
                W -= shortage;
                if (W < 0.0) {
                    // The cut exceeded the withdrawal, so the rest lowers the level below its
                    // limit: a withdrawal of 3 and a shortage of 5 leave -2, which becomes a drop
                    // of 2 / kBasinArea, and the withdrawal ends at 0.
                    h_ = W / kBasinArea + kLowestLevel;
                    W = 0.0;
                }
            }
        }

        if (wet)
            t_.wetActual += W;
        else
            t_.dryActual += W;

        // Salt enters with intake and fresh water and leaves with all outflows at the previous
        // day's concentration, M_ / kSalinityVolume. This must follow the corrections above, which
        // settle spill, release, intake and withdrawal.
        M_ += kIntakeSalinity * saltIntake + kFreshSalinity * (Q + released + rainVolume) -
              (spill + W + kDomesticDemand + kDailyLoss) * M_ / kSalinityVolume;
        for (int i = 0; i < 3; ++i)
            z_[i] = kZoneShare[i] * M_ / kZoneSalinityDivisor;

        // Counted with the salinity just updated, whereas the irrigation of this day used the
        // previous one.
        if (z_[0] > kDrinkingSalinityLimit)
            ++t_.shortageDays;
        if (h_ < 0.0)
            t_.swampDeficit += -h_;

        if (trace_) {
            trace_->level[k] = h_;
            trace_->withdrawal[k] = W;
            // The zone withdrawals are recorded before any cut for shortage, so their sum can
            // exceed the recorded withdrawal.
            trace_->zoneWithdrawal[k] = zw;
            trace_->zoneSalinity[k] = z_;
            trace_->released[k] = released;
            trace_->saltIntake[k] = saltIntake;
            trace_->spill[k] = spill;
            trace_->reservoirStorage[k] = storage_;
        }
    }

    [[nodiscard]] const YearTotals& Totals() const { return t_; }

  private:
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
    YearTotals t_;
};

}  // namespace

// The trace may be null, in which case the daily record is skipped and only the totals are kept.
YearTotals hydrology::SimulateDays(const HydrologyYearFile& year, const HydrologyInputs& in,
                                   DailyTrace* trace) {
    YearRun run(year, in, trace);
    for (int k = 0; k < kDaysPerYear; ++k)
        run.Day(k);
    return run.Totals();
}

YearResults SimulateYear(const HydrologyYearFile& year, const HydrologyInputs& in,
                         DailyTrace* trace) {
    return FinishYear(in, year.Drivers(ClimateVariantOf(in.climateChange)),
                      SimulateDays(year, in, trace));
}

// A batch of one: it holds at most two years, so it takes the day-by-day path in
// DailyBatch::Finish.
void HydrologyModel::Run(const HydrologyInputs& in) {
    HydrologyModel* self = this;
    RunBatch({&self, 1}, {&in, 1});
}

// Forces the daily method on a copy of the inputs. False means that a needed year file was missing
// and the results come from the tables instead.
bool HydrologyModel::RunDaily(const HydrologyInputs& in) {
    HydrologyInputs daily = in;
    daily.regulator = true;
    Run(daily);
    return !fellBack_;
}

namespace {

// The cases of a batch waiting for their years, and the lanes of those years.
class DailyBatch {
  public:
    // Lanes of one pass (hydrology_lanes.cpp advances 24 at once).
    static constexpr std::size_t kLanes = 24;

    // Results and inputs are borrowed until Finish has run. A null driver marks a year without
    // weight, whose lane entry is left unset and must not be read.
    struct Waiting {
        HydrologyResults* results;
        const HydrologyInputs* inputs;
        YearWeights weights;
        const DailyDrivers* drivers[2];
        std::size_t lane[2];
    };

    // Adds a case with its year files (those with a non-zero weight are there).
    void Add(HydrologyResults& results, const HydrologyInputs& in, YearWeights w,
             const HydrologyYearFile* dry, const HydrologyYearFile* wet) {
        const std::size_t need = (w.dry != 0 ? 1 : 0) + (w.wet != 0 ? 1 : 0);
        // A case needs one or two lanes and is never split between passes: with 23 lanes taken, a
        // two-year case first flushes the batch and starts at lane 0.
        if (laneCount_ + need > kLanes)
            Finish();
        Waiting& c = waiting_[caseCount_++];
        c.results = &results;
        c.inputs = &in;
        c.weights = w;
        const HydrologyYearFile* years[2] = {w.dry != 0 ? dry : nullptr,
                                             w.wet != 0 ? wet : nullptr};
        for (int y = 0; y < 2; ++y) {
            c.drivers[y] = nullptr;
            if (years[y] == nullptr)
                continue;
            c.drivers[y] = &years[y]->Drivers(ClimateVariantOf(in.climateChange));
            c.lane[y] = laneCount_;
            lanes_[laneCount_++] = {years[y], &in};
        }
    }

    // Simulates the waiting years and gives each case its results.
    void Finish() {
        if (laneCount_ <= 2) {
            // One case alone: its years a day at a time, side by side, finish sooner than
            // in the lanes of one vector (the same totals, bit for bit).
            std::array<std::optional<YearRun>, 2> runs;
            // YearRun holds references and has no default constructor, so each run is built in
            // place inside its optional. With no lanes waiting, these loops do nothing.
            for (std::size_t l = 0; l < laneCount_; ++l)
                runs[l].emplace(*lanes_[l].year, *lanes_[l].inputs, nullptr);
            for (int k = 0; k < kDaysPerYear; ++k) {
                for (std::size_t l = 0; l < laneCount_; ++l)
                    runs[l]->Day(k);
            }
            for (std::size_t l = 0; l < laneCount_; ++l)
                totals_[l] = runs[l]->Totals();
        } else {
            SimulateYears({lanes_.data(), laneCount_}, {totals_.data(), laneCount_});
        }
        for (std::size_t i = 0; i < caseCount_; ++i) {
            const Waiting& c = waiting_[i];
            double agriculture = 0.0;
            double shrimp = 0.0;
            double swamp = 0.0;
            int days = 0;
            const int weights[2] = {c.weights.dry, c.weights.wet};
            for (int y = 0; y < 2; ++y) {
                if (c.drivers[y] == nullptr)
                    continue;
                const YearResults r = FinishYear(*c.inputs, *c.drivers[y], totals_[c.lane[y]]);
                agriculture += weights[y] * r.agriculturalProduction;
                shrimp += weights[y] * r.shrimpProduction;
                swamp += weights[y] * r.swampCondition;
                days += weights[y] * r.shortageDays;
            }
            HydrologyResults& out = *c.results;
            out.agriculturalProduction = agriculture / 10.0;
            out.shrimpProduction = shrimp / 10.0;
            out.swampCondition = swamp / 10.0;
            // Integer division drops the fraction: 75 and 50 days at weight 5 each give 625 / 10 =
            // 62.
            out.shortageDays = days / 10;
            out.daily = true;
        }
        // Emptying both counts makes the batch ready for the next pass, as Add may call this in
        // the middle of a batch.
        caseCount_ = 0;
        laneCount_ = 0;
    }

  private:
    std::array<YearLane, kLanes> lanes_;
    std::array<YearTotals, kLanes> totals_;
    std::array<Waiting, kLanes> waiting_;  // a case takes at least one lane
    std::size_t laneCount_ = 0;
    std::size_t caseCount_ = 0;
};

}  // namespace

// Takes inputs[i] for models[i], so there must be at least as many inputs as models. Table cases
// are finished at once, but daily ones get their results only when their pass is flushed, at the
// latest by the final Finish.
void HydrologyModel::RunBatch(std::span<HydrologyModel* const> models,
                              std::span<const HydrologyInputs> inputs) {
    DailyBatch batch;
    for (std::size_t i = 0; i < models.size(); ++i) {
        HydrologyModel& model = *models[i];
        const HydrologyInputs& in = inputs[i];
        if (!in.regulator) {
            model.RunTables(in);
            continue;
        }
        const YearWeights w = YearWeightsFor(in.rainfall);
        const HydrologyYearFiles* files = model.yearFiles_;
        const HydrologyYearFile* dry = files ? files->File(HydrologyYearFiles::kDryYear) : nullptr;
        const HydrologyYearFile* wet = files ? files->File(HydrologyYearFiles::kWetYear) : nullptr;
        // Only a missing file that carries weight forces the tables; a purely dry case runs
        // without the wet year.
        if ((w.dry != 0 && !dry) || (w.wet != 0 && !wet)) {
            model.RunTables(in);
            // Set after RunTables, which clears the flag.
            model.fellBack_ = true;
            continue;
        }
        model.fellBack_ = false;
        batch.Add(model.results_, in, w, dry, wet);
    }
    batch.Finish();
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

    // Up to a fifth irrigated, the yield is the plain mix of both crops. Beyond that the mix at
    // 0.2 shrinks in proportion to 1 - fw: without yield change it is 214000 at 0.2, 107000 at 0.6
    // and 0 at 1.
    const double wetYield = (fw >= 0.0 && fw <= 0.2) ? fw * Yw + (1.0 - fw) * Yr
                                                     : (1.0 - fw) * (0.2 * Yw + 0.8 * Yr) / 0.8;
    // The full dry yield holds up to fd = 0.02, then falls linearly to 0 at 0.04 (0.03 gives
    // half); above that it stays 0.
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
    // The tables hold no swamp value, so 0 is stored; the cleared daily flag tells such results
    // from simulated ones.
    results_.swampCondition = 0.0;
    results_.daily = false;
    fellBack_ = false;
}

}  // namespace engine
