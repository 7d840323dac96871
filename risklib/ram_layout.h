// Records shared by the RAM library and the ecology program: the intensity table and
// the RAM result passed to CALCULATERAM, and the values of the RAM constants with
// their built-in defaults and file layout.
//
// Index orders (all zero-based): area a 0..4 = A..E; species s 0 Guillemot, 1 Plaice,
// 2 Whelk, 3 Common heart-urchin; disturbance type t 0 TBT, 1 Beamtrawl,
// 2 Sand extraction, 3 Oil, 4 PCB; effect kind k 0 survival, 1 reproduction;
// intensity code c 0..9. Every array is row-major, last index fastest.
//
// IntensityTable (400 bytes): Value[c][a] at byte offset 40*c + 8*a.
//
// RamResult (2792 bytes; stored byte for byte in the user-definitions file):
//   offset  size  field                            index order
//        0   200  DisturbanceTotal                 [a][t]
//      200  1600  EffectFactor                     [s][t][k][a]
//     1800   320  IntegratedSurvivalReproduction   [s][k][a]
//     2120   160  PopulationRiskPerArea            [s][a]
//     2280   160  CurrentDistribution              [s][a]
//     2440   160  WeightedPopulationRisk           [s][a]
//     2600    32  PopulationRisk                   [s]
//     2632   160  ExpectedDistribution             [s][a]
//
// RAM constants file (*.RAM): 111 little-endian doubles, no header (888 bytes):
//   index    count  values
//       0       20  SpeciesAbundance[s][a]
//      20       50  BaseIntensity[c][a]
//      70       12  SurvivalRelation[r 0..5]: Minimum, Survival
//      82        9  ReproductionRelation[r 0..2]: Minimum, Slope, EC50
//      91       20  PopulationParameters[s]: repro, c_young, c_adult, t_young, t_adult
// A shorter file replaces the values it holds in this order and leaves the rest.
//
// Header-only: the RAM library links nothing of the system.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

namespace core {

inline constexpr int kRamAreas = 5;
inline constexpr int kRamSpecies = 4;
inline constexpr int kRamDisturbanceTypes = 5;
inline constexpr int kRamEffectKinds = 2;
inline constexpr int kRamIntensityCodes = 10;
inline constexpr int kSurvivalRelations = 6;
inline constexpr int kReproductionRelations = 3;

struct IntensityTable {
    double Value[kRamIntensityCodes][kRamAreas];
};

struct RamResult {
    double DisturbanceTotal[kRamAreas][kRamDisturbanceTypes];
    double EffectFactor[kRamSpecies][kRamDisturbanceTypes][kRamEffectKinds][kRamAreas];
    double IntegratedSurvivalReproduction[kRamSpecies][kRamEffectKinds][kRamAreas];
    double PopulationRiskPerArea[kRamSpecies][kRamAreas];
    double CurrentDistribution[kRamSpecies][kRamAreas];
    double WeightedPopulationRisk[kRamSpecies][kRamAreas];
    double PopulationRisk[kRamSpecies];
    double ExpectedDistribution[kRamSpecies][kRamAreas];
};

static_assert(sizeof(double) == 8 && std::numeric_limits<double>::is_iec559);
static_assert(sizeof(IntensityTable) == 400);
static_assert(sizeof(RamResult) == 2792);
static_assert(offsetof(RamResult, DisturbanceTotal) == 0);
static_assert(offsetof(RamResult, EffectFactor) == 200);
static_assert(offsetof(RamResult, IntegratedSurvivalReproduction) == 1800);
static_assert(offsetof(RamResult, PopulationRiskPerArea) == 2120);
static_assert(offsetof(RamResult, CurrentDistribution) == 2280);
static_assert(offsetof(RamResult, WeightedPopulationRisk) == 2440);
static_assert(offsetof(RamResult, PopulationRisk) == 2600);
static_assert(offsetof(RamResult, ExpectedDistribution) == 2632);

// The one export of the RAM library. `intensities` is read only; `result` is owned by
// the caller and entirely overwritten. Outside the numerical domain (a logarithm of a
// non-positive number, a zero divisor, a negative base with a non-integral exponent)
// the affected outputs are quiet NaN. Never throws.
inline constexpr const char* kCalculateRamSymbol = "CALCULATERAM";
extern "C" {
typedef void (*CalculateRamFunction)(const IntensityTable* intensities, RamResult* result,
                                     double TrendFactor, double TimeHorizon);
}

// The library's second export: replaces the constants read at load by those of the
// constants file at `path` (absolute), so that the library reads the file the program
// reads (the user's copy of an installed program). Only a regular file read whole is
// taken; otherwise the constants stay and 0 is returned, 1 when taken. To be called
// once after loading, before any calculation.
inline constexpr const char* kUseRamConstantsSymbol = "USERAMCONSTANTS";
extern "C" {
typedef int (*UseRamConstantsFunction)(const char* path);
}

struct SurvivalRelationValues {
    double Minimum;
    double Survival;
    bool operator==(const SurvivalRelationValues&) const = default;
};

struct ReproductionRelationValues {
    double Minimum;
    double Slope;
    double EC50;
    bool operator==(const ReproductionRelationValues&) const = default;
};

struct PopulationParameterValues {
    double repro;    // young produced per adult per year
    double c_young;  // yearly survival fraction of the young
    double c_adult;  // yearly survival fraction of adults
    double t_young;  // duration of the young stadium, years
    double t_adult;  // maximal duration of the adult stadium, years
    bool operator==(const PopulationParameterValues&) const = default;
};

// The numeric RAM constants in file order; a default-constructed value holds the
// built-in defaults.
struct RamConstantValues {
    using AreaRow = std::array<double, kRamAreas>;

    std::array<AreaRow, kRamSpecies> SpeciesAbundance = {{
        {100, 2000, 1000, 150, 1500},
        {5000, 7000, 4000, 10000, 9000},
        {10000, 13000, 4000, 300, 900},
        {10000, 10000, 10000, 7000, 7000},
    }};
    std::array<AreaRow, kRamIntensityCodes> BaseIntensity = {{
        {0.015, 0.015, 0.00225, 0.00225, 0.00225},
        {0.3, 0.3, 0.45, 0.45, 0.45},
        {0.1, 0.24, 0.15, 0.09, 0.09},
        {0, 0.08, 0.05, 0.03, 0.03},
        {0, 0.006, 0.00375, 0.00225, 0.00225},
        {0.015, 0.006, 0, 0, 0},
        {0.05, 0.025, 0.012, 0, 0},
        {0.09, 0.05, 0.025, 0, 0},
        {0.03, 0.01, 0.005, 0, 0},
        {0.01, 0.005, 0.003, 0, 0},
    }};
    // Record r serves: 0 Guillemot/Oil, 1 Plaice/Beamtrawl, 2 Whelk/Beamtrawl,
    // 3 Whelk/Sand extraction, 4 Common heart-urchin/Beamtrawl,
    // 5 Common heart-urchin/Sand extraction.
    std::array<SurvivalRelationValues, kSurvivalRelations> SurvivalRelation = {{
        {0.01, 0.2},
        {0.01, 0.3},
        {0.01, 0.6},
        {0.01, 0.0},
        {0.01, 0.2},
        {0.01, 0.0},
    }};
    // Record r serves: 0 Guillemot/PCB, 1 Plaice/PCB, 2 Whelk/TBT.
    std::array<ReproductionRelationValues, kReproductionRelations> ReproductionRelation = {{
        {0.01, 1.51, 0.5},
        {0.01, 1.51, 0.72},
        {0.01, 1.51, 4.4},
    }};
    std::array<PopulationParameterValues, kRamSpecies> PopulationParameters = {{
        {0.368, 0.7502, 0.9015, 4.17, 26.43},
        {5.13, 0.3162, 0.9048, 3.41, 45.09},
        {1508.64, 0.0103, 0.9032, 2.08, 24.13},
        {12.26, 0.3198, 0.6024, 2.78, 8.11},
    }};

    bool operator==(const RamConstantValues&) const = default;
};

inline constexpr std::size_t kRamConstantCount = 111;
inline constexpr std::size_t kRamConstantsFileBytes = kRamConstantCount * 8;
static_assert(kRamConstantsFileBytes == 888);

namespace detail {
// Shared by the const and non-const lookups: V is RamConstantValues, maybe const.
template <typename V>
auto* RamConstantSlot(V& v, std::size_t index) {
    constexpr std::size_t kA = kRamAreas;
    using Ptr = decltype(&v.SpeciesAbundance[0][0]);
    if (index < 20)
        return &v.SpeciesAbundance[index / kA][index % kA];
    index -= 20;
    if (index < 50)
        return &v.BaseIntensity[index / kA][index % kA];
    index -= 50;
    if (index < 12) {
        auto& r = v.SurvivalRelation[index / 2];
        return index % 2 == 0 ? &r.Minimum : &r.Survival;
    }
    index -= 12;
    if (index < 9) {
        auto& r = v.ReproductionRelation[index / 3];
        const Ptr fields[] = {&r.Minimum, &r.Slope, &r.EC50};
        return fields[index % 3];
    }
    index -= 9;
    if (index < 20) {
        auto& p = v.PopulationParameters[index / 5];
        const Ptr fields[] = {&p.repro, &p.c_young, &p.c_adult, &p.t_young, &p.t_adult};
        return fields[index % 5];
    }
    return static_cast<Ptr>(nullptr);
}
}  // namespace detail

// The value at `index` (0..110) in file order; nullptr past the end.
inline double* RamConstantSlot(RamConstantValues& v, std::size_t index) {
    return detail::RamConstantSlot(v, index);
}
inline const double* RamConstantSlot(const RamConstantValues& v, std::size_t index) {
    return detail::RamConstantSlot(v, index);
}

inline double LoadLittleEndianDouble(const std::uint8_t* p) {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | p[i];
    return std::bit_cast<double>(bits);
}

inline void StoreLittleEndianDouble(double value, std::uint8_t* p) {
    std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) {
        p[i] = static_cast<std::uint8_t>(bits & 0xFF);
        bits >>= 8;
    }
}

// Replaces the values that `bytes` holds, in file order; bytes beyond the layout and a
// trailing partial value are ignored. Returns how many values were replaced. (The
// library and the program take a file only when it holds every value.)
inline std::size_t DecodeRamConstants(std::span<const std::uint8_t> bytes, RamConstantValues& v) {
    std::size_t n = bytes.size() / 8;
    if (n > kRamConstantCount)
        n = kRamConstantCount;
    for (std::size_t i = 0; i < n; ++i)
        *RamConstantSlot(v, i) = LoadLittleEndianDouble(bytes.data() + 8 * i);
    return n;
}

inline std::array<std::uint8_t, kRamConstantsFileBytes> EncodeRamConstants(
    const RamConstantValues& v) {
    std::array<std::uint8_t, kRamConstantsFileBytes> out{};
    for (std::size_t i = 0; i < kRamConstantCount; ++i)
        StoreLittleEndianDouble(*RamConstantSlot(v, i), out.data() + 8 * i);
    return out;
}

}  // namespace core
