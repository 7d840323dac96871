// Water quality of a computed case per area A to E, from its disturbance intensities:
// the TBT concentration (codes 1, 2, 6, 9), the PCB concentration (codes 7, 8) and the
// oil slick fraction in % (100 x (codes 0 + 4)); and the values the water-quality maps
// colour the areas by, so that a concentration map shows an area red exactly when its
// concentration is at least the general standard.
#pragma once

#include <array>
#include <vector>

#include "common/map/map_colour.h"
#include "ecology/model/eco_case.h"

namespace ecoresults {

inline constexpr double kTbtGeneralStandard = 1.0;
inline constexpr double kPcbGeneralStandard = 0.2;
inline constexpr double kTbtMarineParkStandard = 0.5;
inline constexpr double kPcbMarineParkStandard = 0.1;

struct AreaWaterQuality {
    double tbt = 0;
    double pcb = 0;
    double oil = 0;         // codes 0 + 4
    double oilPercent = 0;  // 100 x oil
};
using WaterQuality = std::array<AreaWaterQuality, ecology::kAreaCount>;

[[nodiscard]] WaterQuality WaterQualityOf(const ecology::EcoCase& c);

// Map values: TBT / 1.0 / 2 and PCB / 0.2 / 2 (two colours), 40 x (codes 0 + 4) for
// the oil map (five colours of half a per cent each).
[[nodiscard]] ecology::AreaValues TbtMapValues(const WaterQuality& q);
[[nodiscard]] ecology::AreaValues PcbMapValues(const WaterQuality& q);
[[nodiscard]] ecology::AreaValues OilMapValues(const WaterQuality& q);

// A map of the water quality: the values it colours the areas by and its colours,
// class 0 first.
struct WaterQualityMap {
    ecology::AreaValues values{};
    std::vector<maps::MapColour> colours;
};
enum WaterQualityMapKind : int { kOilMapKind = 0, kTbtMapKind, kPcbMapKind };
// The oil map (five classes of ramp A) and the TBT and PCB maps (blue below the general
// standard, red from it on), in WaterQualityMapKind order.
[[nodiscard]] std::array<WaterQualityMap, 3> WaterQualityMaps(const WaterQuality& q);

}  // namespace ecoresults
