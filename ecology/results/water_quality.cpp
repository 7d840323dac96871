/*
 * Sums a case's disturbance intensities into concentrations per area and scales them to the values
 * and colours of the three water-quality maps.
 */
#include "ecology/results/water_quality.h"

namespace ecoresults {
namespace {

// Ramp B': hue 2/3 - 2i / (3 (n - 1)); with 2 colours blue, then red.
std::vector<maps::MapColour> RampBPrime(int n) {
    // Five colours would have the hues 2/3, 1/2, 1/3, 1/6 and 0, from blue to red. n must be at
    // least 2, because n - 1 is a divisor.
    std::vector<maps::MapColour> colours;
    for (int i = 0; i < n; ++i)
        colours.push_back(maps::ColourFromHsl(2.0 / 3.0 - 2.0 * i / (3.0 * (n - 1)), 1, 0.5));
    return colours;
}

}  // namespace

WaterQuality WaterQualityOf(const ecology::EcoCase& c) {
    const auto& v = c.Results().Intensities.Value;
    WaterQuality q{};
    for (int a = 0; a < ecology::kAreaCount; ++a) {
        // The first index is the intensity code, the second the area.
        q[a].tbt = v[1][a] + v[2][a] + v[6][a] + v[9][a];
        q[a].pcb = v[7][a] + v[8][a];
        q[a].oil = v[0][a] + v[4][a];
        q[a].oilPercent = 100 * q[a].oil;
    }
    return q;
}

// Puts the standard at 0.5, the border between two colours: a TBT of 1.0 gives 0.5, and 0.8 gives
// 0.4.
ecology::AreaValues TbtMapValues(const WaterQuality& q) {
    ecology::AreaValues values{};
    for (int a = 0; a < ecology::kAreaCount; ++a)
        values[a] = q[a].tbt / kTbtGeneralStandard / 2;
    return values;
}

// As for TBT, with 0.2 as the concentration that gives 0.5.
ecology::AreaValues PcbMapValues(const WaterQuality& q) {
    ecology::AreaValues values{};
    for (int a = 0; a < ecology::kAreaCount; ++a)
        values[a] = q[a].pcb / kPcbGeneralStandard / 2;
    return values;
}

// Half a per cent is 0.005, which gives 0.2, the width of one of five classes.
ecology::AreaValues OilMapValues(const WaterQuality& q) {
    ecology::AreaValues values{};
    for (int a = 0; a < ecology::kAreaCount; ++a)
        values[a] = 40 * q[a].oil;
    return values;
}

std::array<WaterQualityMap, 3> WaterQualityMaps(const WaterQuality& q) {
    const std::vector<maps::MapColour> standard = RampBPrime(2);
    return {{{OilMapValues(q), *maps::RampA(5)},
             {TbtMapValues(q), standard},
             {PcbMapValues(q), standard}}};
}

}  // namespace ecoresults
