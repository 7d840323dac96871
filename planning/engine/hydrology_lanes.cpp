#include "planning/engine/hydrology_lanes.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>

// The vectors pass only between functions of this file that are inlined: their calling
// convention, which differs with and without AVX, is never used.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

namespace engine::hydrology {
namespace {

constexpr int kLanes = 4;
// Vectors advanced in lockstep, each operation for all of them before the next: a day's
// chain of one vector is several times longer than the work it gives the processor.
constexpr int kMaxVectors = 6;

typedef double Vec __attribute__((vector_size(32)));
typedef std::int64_t Mask __attribute__((vector_size(32)));

#define KAVRA_LANE_INLINE inline __attribute__((always_inline))
// Every statement of the day for each vector in turn.
#define EACH(j) _Pragma("GCC unroll 6") for (int j = 0; j < N; ++j)

KAVRA_LANE_INLINE Vec Splat(double x) {
    return Vec{x, x, x, x};
}

// a where the mask is set, b elsewhere (bit for bit: no arithmetic on either).
KAVRA_LANE_INLINE Vec Select(Mask m, Vec a, Vec b) {
    return (Vec)(((Mask)a & m) | ((Mask)b & ~m));
}

KAVRA_LANE_INLINE bool Any(Mask m) {
    return ((m[0] | m[1]) | (m[2] | m[3])) != 0;
}

// A zone's salinity (share x M) / 25 rises with M (each rounding keeps the order), so
// comparing it with a fixed value is comparing M with a threshold found once: the
// irrigation factors and the count of days without drinking water need no division on
// most days.
double ZoneSalinity(int zone, double M) {
    return kZoneShare[zone] * M / kZoneSalinityDivisor;
}

// The smallest M >= 0 at which `reached(zone salinity of M)` holds, for a condition that
// holds from some M on (a bisection over the ordered bit patterns of the doubles >= 0).
template <typename Reached>
double FirstWhere(int zone, Reached reached) {
    std::uint64_t lo = 0;  // +0: not reached
    std::uint64_t hi = std::bit_cast<std::uint64_t>(std::numeric_limits<double>::infinity());
    while (hi - lo > 1) {
        const std::uint64_t mid = lo + (hi - lo) / 2;
        if (reached(ZoneSalinity(zone, std::bit_cast<double>(mid))))
            hi = mid;
        else
            lo = mid;
    }
    return std::bit_cast<double>(hi);
}

// M < this, and only then, gives a zone salinity below `limit` (> 0).
double FirstReaching(int zone, double limit) {
    return FirstWhere(zone, [limit](double z) { return z >= limit; });
}

// M > this, and only then, gives a zone salinity above `limit` (> 0).
double LastWithin(int zone, double limit) {
    const double first = FirstWhere(zone, [limit](double z) { return z > limit; });
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(first) - 1);
}

struct Thresholds {
    double fullBelow[3];   // M < this: zone irrigated fully (z < 2.5)
    double noneAbove[3];   // M > this: zone not irrigated (z > 4)
    double shortageAbove;  // M > this: no drinking water (zone 1 above 0.4)
};

const Thresholds& SalinityThresholds() {
    static const Thresholds t = [] {
        Thresholds made{};
        for (int i = 0; i < 3; ++i) {
            made.fullBelow[i] = FirstReaching(i, kIrrigationFull);
            made.noneAbove[i] = LastWithin(i, kIrrigationNone);
        }
        made.shortageAbove = LastWithin(0, kDrinkingSalinityLimit);
        return made;
    }();
    return t;
}

// Up to kMaxVectors vectors of four years each.
template <int N>
struct Years {
    // What the lanes read: the day's drivers and the case's constants.
    const double* requiredDepth[N][kLanes];
    const double* inflow[N][kLanes];
    const double* rainVolume[N][kLanes];
    bool sameDrivers[N];  // the four lanes read the same drivers (loaded once, broadcast)
    Vec wetIrrigated[N], dryIrrigated[N], wetZoneArea[N], dryZoneArea[N];
    Mask saltIntake[N];
    // The state carried from day to day.
    Vec h[N], M[N], storage[N];
    // The totals.
    Vec wetRequirement[N], dryRequirement[N], wetActual[N], dryActual[N], swampDeficit[N];
    Mask shortageDays[N];  // counted down: a true comparison is -1
};

template <int N>
void Load(Years<N>& y, std::span<const YearLane> lanes) {
    for (int j = 0; j < N; ++j) {
        double wetIrrigated[kLanes], dryIrrigated[kLanes], wetZoneArea[kLanes], dryZoneArea[kLanes],
            storage[kLanes];
        std::int64_t salt[kLanes];
        for (int l = 0; l < kLanes; ++l) {
            // A vector not filled takes copies of the last lane, whose totals are dropped.
            const YearLane& lane = lanes[std::min<std::size_t>(
                static_cast<std::size_t>(j * kLanes + l), lanes.size() - 1)];
            const HydrologyInputs& in = *lane.inputs;
            const DailyDrivers& dd = lane.year->Drivers(ClimateVariantOf(in.climateChange));
            y.requiredDepth[j][l] = dd.requiredDepth.data();
            y.inflow[j][l] = dd.inflow.data();
            y.rainVolume[j][l] = dd.rainVolume.data();
            if (l == 0)
                y.sameDrivers[j] = true;
            else
                y.sameDrivers[j] = y.sameDrivers[j] && y.inflow[j][l] == y.inflow[j][0];
            wetIrrigated[l] = in.agricultureArea * in.irrigatedWet;
            dryIrrigated[l] = in.agricultureArea * in.irrigatedDry;
            wetZoneArea[l] = in.agricultureArea * in.irrigatedWet / 3.0;
            dryZoneArea[l] = in.agricultureArea * in.irrigatedDry / 3.0;
            storage[l] = InitialStorage(in);
            salt[l] = in.saltIntake ? -1 : 0;
        }
        const auto vec = [](const double(&a)[kLanes]) { return Vec{a[0], a[1], a[2], a[3]}; };
        y.wetIrrigated[j] = vec(wetIrrigated);
        y.dryIrrigated[j] = vec(dryIrrigated);
        y.wetZoneArea[j] = vec(wetZoneArea);
        y.dryZoneArea[j] = vec(dryZoneArea);
        y.storage[j] = vec(storage);
        y.saltIntake[j] = Mask{salt[0], salt[1], salt[2], salt[3]};
        y.h[j] = Splat(kHighestLevel);
        y.M[j] = Splat(kInitialSalt);
        y.wetRequirement[j] = y.dryRequirement[j] = y.wetActual[j] = y.dryActual[j] =
            y.swampDeficit[j] = Splat(0.0);
        y.shortageDays[j] = Mask{0, 0, 0, 0};
    }
}

KAVRA_LANE_INLINE Vec Gather(const double* const (&from)[kLanes], int k) {
    return Vec{from[0][k], from[1][k], from[2][k], from[3][k]};
}

// The zone salinities are (share x M) / 25 with shares 4/7, 2/7 and 1/7, whose doubles
// differ by exact factors of two; as scaling by two commutes with rounding while the
// values stay normal numbers (as they are wherever a zone lies between full and no
// irrigation), zones 2 and 3 are then exactly zone 1 halved and quartered. No lane has
// two zones in between (their ranges of M do not meet), except a NaN, which gives the
// same NaN in every zone.
static_assert(kZoneShare[0] == 2.0 * kZoneShare[1] && kZoneShare[0] == 4.0 * kZoneShare[2]);

// The withdrawal of the three zones, (factor x q) x zone area, with the irrigation factor
// from the salt mass of the previous day: 1 below 2.5, 0 above 4, (4 - z) / 1.5 in
// between. 1 x q is q, so a fully irrigated zone withdraws q x area; a zone in between
// is divided only on a day when some lane of its vector has one.
#define EACH_ZONE(i) _Pragma("GCC unroll 3") for (int i = 0; i < 3; ++i)
template <int N>
KAVRA_LANE_INLINE void ZoneWithdrawals(const Vec (&M)[N], const Vec (&q)[N],
                                       const Vec (&zoneArea)[N], const Thresholds& t,
                                       Vec (&zw)[N][3]) {
    Mask full[N][3];
    Mask none[N][3];
    Mask between[N][3];
    Mask anyBetween[N];
    EACH(j) {
        anyBetween[j] = Mask{0, 0, 0, 0};
        EACH_ZONE(i) {
            full[j][i] = (Mask)(M[j] < Splat(t.fullBelow[i]));
            none[j][i] = (Mask)(M[j] > Splat(t.noneAbove[i]));
            between[j][i] = ~(full[j][i] | none[j][i]);  // also for a NaN
            anyBetween[j] = anyBetween[j] | between[j][i];
        }
    }
    Vec inBetween[N];
    EACH(j) {
        inBetween[j] = Splat(0.0);
        if (Any(anyBetween[j])) {
            const Vec z = Splat(kZoneShare[0]) * M[j] / Splat(kZoneSalinityDivisor);
            const Vec zone =
                Select(between[j][0], z, Select(between[j][1], z * Splat(0.5), z * Splat(0.25)));
            const Vec f = (Splat(kIrrigationNone) - zone) / Splat(kIrrigationSpan);
            inBetween[j] = f * q[j] * zoneArea[j];
        }
    }
    EACH(j) {
        const Vec fully = q[j] * zoneArea[j];
        const Vec stopped = Splat(0.0) * q[j] * zoneArea[j];
        EACH_ZONE(i)
        zw[j][i] = Select(full[j][i], fully, Select(none[j][i], stopped, inBetween[j]));
    }
}

// Day k + 1 of every lane: SimulateYear's day, its branches taken lane by lane by
// selection, every operation as there and in its order.
template <int N, bool wet>
KAVRA_LANE_INLINE void Day(Years<N>& y, int k, const Thresholds& t) {
    const Vec zero = Splat(0.0);
    Vec q[N], Q[N], rain[N];
    EACH(j) {
        if (y.sameDrivers[j]) {
            q[j] = Splat(y.requiredDepth[j][0][k]);
            Q[j] = Splat(y.inflow[j][0][k]);
            rain[j] = Splat(y.rainVolume[j][0][k]);
        } else {
            q[j] = Gather(y.requiredDepth[j], k);
            Q[j] = Gather(y.inflow[j], k);
            rain[j] = Gather(y.rainVolume[j], k);
        }
    }
    if constexpr (wet) {
        EACH(j) y.wetRequirement[j] = y.wetRequirement[j] + q[j] * y.wetIrrigated[j];
    } else {
        EACH(j) y.dryRequirement[j] = y.dryRequirement[j] + q[j] * y.dryIrrigated[j];
    }

    Vec zoneArea[N];
    EACH(j) zoneArea[j] = wet ? y.wetZoneArea[j] : y.dryZoneArea[j];
    Vec zw[N][3];
    ZoneWithdrawals<N>(y.M, q, zoneArea, t, zw);
    Vec W[N], h[N];
    EACH(j) {
        W[j] = zero;
        EACH_ZONE(i) W[j] = W[j] + zw[j][i];
        h[j] = y.h[j] + (rain[j] + Q[j] - Splat(kDomesticDemand) - W[j] - Splat(kDailyLoss)) /
                            Splat(kBasinArea);
    }

    Vec spill[N], released[N], saltIntake[N];
    Mask overdrawn[N];
    Mask anyOverdrawn = Mask{0, 0, 0, 0};
    EACH(j) {
        const Mask high = (Mask)(h[j] > Splat(kHighestLevel));
        const Mask low = (Mask)(h[j] < Splat(kLowestLevel));
        spill[j] = Select(high, (h[j] - Splat(kHighestLevel)) * Splat(kBasinArea), zero);
        h[j] = Select(high, Splat(kHighestLevel), h[j]);

        Vec shortage = (Splat(kLowestLevel) - h[j]) * Splat(kBasinArea);
        h[j] = Select(low, Splat(kLowestLevel), h[j]);
        const Mask release = low & (Mask)(y.storage[j] > zero);
        y.storage[j] = Select(release, y.storage[j] - shortage, y.storage[j]);
        released[j] = Select(release, shortage, zero);
        shortage = Select(release, zero, shortage);
        saltIntake[j] = Select(low & y.saltIntake[j], shortage, zero);
        const Mask cut = low & ~y.saltIntake[j];
        W[j] = Select(cut, W[j] - shortage, W[j]);
        overdrawn[j] = cut & (Mask)(W[j] < zero);
        anyOverdrawn = anyOverdrawn | overdrawn[j];
    }
    if (Any(anyOverdrawn)) {
        EACH(j) {
            h[j] = Select(overdrawn[j], W[j] / Splat(kBasinArea) + Splat(kLowestLevel), h[j]);
            W[j] = Select(overdrawn[j], zero, W[j]);
        }
    }

    if constexpr (wet) {
        EACH(j) y.wetActual[j] = y.wetActual[j] + W[j];
    } else {
        EACH(j) y.dryActual[j] = y.dryActual[j] + W[j];
    }

    EACH(j) {
        const Vec M = y.M[j];
        y.M[j] = M + (Splat(kIntakeSalinity) * saltIntake[j] +
                      Splat(kFreshSalinity) * (Q[j] + released[j] + rain[j]) -
                      (spill[j] + W[j] + Splat(kDomesticDemand) + Splat(kDailyLoss)) * M /
                          Splat(kSalinityVolume));
        y.shortageDays[j] = y.shortageDays[j] + (Mask)(y.M[j] > Splat(t.shortageAbove));
        y.swampDeficit[j] =
            Select((Mask)(h[j] < zero), y.swampDeficit[j] + -h[j], y.swampDeficit[j]);
        y.h[j] = h[j];
    }
}

template <int N>
void Store(const Years<N>& y, std::span<YearTotals> totals) {
    for (std::size_t lane = 0; lane < totals.size(); ++lane) {
        const std::size_t j = lane / kLanes;
        const std::size_t l = lane % kLanes;
        YearTotals& t = totals[lane];
        t.wetRequirement = y.wetRequirement[j][l];
        t.dryRequirement = y.dryRequirement[j][l];
        t.wetActual = y.wetActual[j][l];
        t.dryActual = y.dryActual[j][l];
        t.swampDeficit = y.swampDeficit[j][l];
        t.shortageDays = static_cast<int>(-y.shortageDays[j][l]);
    }
}

// Days k + 1 of 1 to this are wet, then dry up to the day before kFirstWetDayOfEnd.
constexpr int kLastWetDayOfStart = 31;
constexpr int kFirstWetDayOfEnd = 245;

// The whole year of up to 4 N lanes.
template <int N>
KAVRA_LANE_INLINE void RunVectors(std::span<const YearLane> lanes, std::span<YearTotals> totals,
                                  const Thresholds& t) {
    Years<N> y;
    Load<N>(y, lanes);
    // The season as a constant of each run of days: no test of it inside the day.
    static_assert(IsWetDay(kLastWetDayOfStart) && !IsWetDay(kLastWetDayOfStart + 1) &&
                  !IsWetDay(kFirstWetDayOfEnd - 1) && IsWetDay(kFirstWetDayOfEnd) &&
                  IsWetDay(kDaysPerYear));
    int k = 0;
    for (; k < kLastWetDayOfStart; ++k)
        Day<N, true>(y, k, t);
    for (; k < kFirstWetDayOfEnd - 1; ++k)
        Day<N, false>(y, k, t);
    for (; k < kDaysPerYear; ++k)
        Day<N, true>(y, k, t);
    Store<N>(y, totals);
}

KAVRA_LANE_INLINE void RunPass(std::span<const YearLane> lanes, std::span<YearTotals> totals,
                               const Thresholds& t) {
    switch ((lanes.size() + kLanes - 1) / kLanes) {
        case 1:
            RunVectors<1>(lanes, totals, t);
            break;
        case 2:
            RunVectors<2>(lanes, totals, t);
            break;
        case 3:
            RunVectors<3>(lanes, totals, t);
            break;
        case 4:
            RunVectors<4>(lanes, totals, t);
            break;
        case 5:
            RunVectors<5>(lanes, totals, t);
            break;
        default:
            RunVectors<6>(lanes, totals, t);
            break;
    }
}

// Passes of up to 4 kMaxVectors lanes, each pass's lanes ordered by the drivers they
// read, so that most vectors read one series and load each day's value once.
KAVRA_LANE_INLINE void RunAll(std::span<const YearLane> lanes, std::span<YearTotals> totals) {
    const Thresholds& t = SalinityThresholds();
    constexpr std::size_t kPass = kLanes * kMaxVectors;
    for (std::size_t first = 0; first < lanes.size(); first += kPass) {
        const std::size_t n = std::min(kPass, lanes.size() - first);
        std::size_t order[kPass];
        const DailyDrivers* drivers[kPass];
        for (std::size_t i = 0; i < n; ++i) {
            const YearLane& lane = lanes[first + i];
            order[i] = i;
            drivers[i] = &lane.year->Drivers(ClimateVariantOf(lane.inputs->climateChange));
        }
        std::stable_sort(order, order + n, [&drivers](std::size_t a, std::size_t b) {
            return std::less<const DailyDrivers*>()(drivers[a], drivers[b]);
        });
        YearLane sorted[kPass];
        YearTotals made[kPass];
        for (std::size_t i = 0; i < n; ++i)
            sorted[i] = lanes[first + order[i]];
        RunPass({sorted, n}, {made, n}, t);
        for (std::size_t i = 0; i < n; ++i)
            totals[first + order[i]] = made[i];
    }
}

__attribute__((target("avx512f,avx512vl,avx512dq"))) void RunAllAvx512(
    std::span<const YearLane> lanes, std::span<YearTotals> totals) {
    RunAll(lanes, totals);
}

__attribute__((target("avx2"))) void RunAllAvx2(std::span<const YearLane> lanes,
                                                std::span<YearTotals> totals) {
    RunAll(lanes, totals);
}

void RunAllBaseline(std::span<const YearLane> lanes, std::span<YearTotals> totals) {
    RunAll(lanes, totals);
}

}  // namespace

bool Supported(LaneCode code) {
    switch (code) {
        case LaneCode::kBaseline:
            return true;
        case LaneCode::kAvx2:
            return __builtin_cpu_supports("avx2");
        case LaneCode::kAvx512:
            return __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512dq");
    }
    return false;
}

void SimulateYears(std::span<const YearLane> lanes, std::span<YearTotals> totals, LaneCode code) {
    switch (code) {
        case LaneCode::kAvx512:
            RunAllAvx512(lanes, totals);
            return;
        case LaneCode::kAvx2:
            RunAllAvx2(lanes, totals);
            return;
        case LaneCode::kBaseline:
            RunAllBaseline(lanes, totals);
            return;
    }
}

void SimulateYears(std::span<const YearLane> lanes, std::span<YearTotals> totals) {
    static const LaneCode best = Supported(LaneCode::kAvx512) ? LaneCode::kAvx512
                                 : Supported(LaneCode::kAvx2) ? LaneCode::kAvx2
                                                              : LaneCode::kBaseline;
    SimulateYears(lanes, totals, best);
}

}  // namespace engine::hydrology
