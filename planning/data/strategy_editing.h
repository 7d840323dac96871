// The edits a planner makes to a strategy's working copy, one operation per effect:
// the environment and water-quality choices, public works, economic measures and the
// land-use conversions, each read from a strategy as one plain record and applied back.
// A value the record carries unchanged leaves the strategy's value exactly as it was
// (shares shown in per cent, the dredging period shown in decades).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "planning/data/strategy.h"

namespace planning {

// Conversion from shrimp farming to mangrove that the mangrove sanctuary brings, km2.
inline constexpr double kMangroveSanctuaryArea = 20.0;
// Erosion cells of open sandy coast, where beach nourishment protects.
inline constexpr std::array<int, 7> kSandyErosionCells = {1, 2, 3, 4, 5, 9, 10};
// Reservoir volume when a reservoir is switched on, 10^6 m3.
inline constexpr double kDefaultReservoirVolume = 80.0;

// Switching the sanctuary changes four land-use entries at once: on, Shrimp -> Mangrove
// takes the sanctuary area (and its negation the mirror) and Residential <-> Mangrove
// is 0; off, the four take the default trend.
void SetMangroveSanctuaryShifts(Strategy& s, bool on);

enum class CollectorDrainChoice : int { None = 0, Drain = 1, DrainWithTreatment = 2 };

struct EnvironmentChoice {
    bool mangroveSanctuary = false;
    CollectorDrainChoice collectorDrain = CollectorDrainChoice::None;
    int municipalTreatment = 0;  // level 0, 1 or 2
    // Shares of output spent on on-site treatment, per cent.
    double shrimpFarmingPercent = 0;
    double portAndTransportPercent = 0;
    double generalIndustryPercent = 0;
};

// Reads the strategy and its measure set (no set: no treatment, no shares).
EnvironmentChoice EnvironmentOf(const Strategy& s);
// Writes measures 0 and 1 into the strategy and the levels and shares into its set.
void ApplyEnvironment(Strategy& s, const EnvironmentChoice& choice);

struct PublicWorksChoice {
    std::uint8_t coastalOption = kCoastalRetreat;
    // Protection period of each sandy cell (kSandyErosionCells order), decades.
    std::array<double, kSandyErosionCells.size()> nourishment{};
    bool regulator = false;
    bool saltIntake = false;
    bool reservoir = false;
    double reservoirVolume = 0;
    bool diversionCanal = false;
    std::int16_t dredgingDecades = 0;  // the dredging period in units of 10 years
    std::array<double, kErosionCellCount> groundwater{};  // abstraction flag per cell
};

PublicWorksChoice PublicWorksOf(const Strategy& s);
// Without Protect every sandy cell's nourishment becomes 0; without the regulator
// there is neither salt intake nor a reservoir.
void ApplyPublicWorks(Strategy& s, const PublicWorksChoice& choice);

// The range of a protection period and of an abstraction flag.
[[nodiscard]] bool ValidNourishment(double decades);
[[nodiscard]] bool ValidGroundwaterFlag(double flag);

struct EconomicChoice {
    bool newResidentialArea = false;
    bool sandMiningControl = false;
    std::int16_t sandMiningCell3 = 0;  // units of 5000 m3 per year
    std::int16_t sandMiningCell9 = 0;
    bool oilGasCell2 = false;
    bool oilGasCell9 = false;
};

EconomicChoice EconomicOf(const Strategy& s);
void ApplyEconomic(Strategy& s, const EconomicChoice& choice);

// Land use: which conversions a planner may set, and their limits.
[[nodiscard]] bool ConversionPermitted(int from, int to);
// Permitted, and not into or out of mangrove while the sanctuary is on.
[[nodiscard]] bool ShiftEditable(int from, int to, bool sanctuary);
// The area of a class after the shifts in `shifts` (its initial area and column sum).
[[nodiscard]] double AreaAfterShifts(const LandUseTable& shifts, int landUse);
// The most that may be converted from `from` to `to`: the from-class's area after the
// shifts, never below 0, and at most the sanctuary area for Shrimp -> Mangrove.
[[nodiscard]] double ShiftLimit(const LandUseTable& shifts, int from, int to);
// Sets [from][to] and its negation in the mirror [to][from].
void SetShiftMirrored(LandUseTable& shifts, int from, int to, double value);

struct LandUseChoice {
    LandUseTable shifts{};
    double irrigatedWet = 0;
    double irrigatedDry = 0;
};

LandUseChoice LandUseOf(const Strategy& s);
void ApplyLandUse(Strategy& s, const LandUseChoice& choice);

}  // namespace planning
