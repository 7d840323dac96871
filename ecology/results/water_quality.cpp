/*
 * Adds up disturbance intensities into concentrations and an oil fraction per area, then scales
 * these into map values. WaterQualityOf runs first, as the three map functions work on its result.
 */
#include "ecology/results/water_quality.h"

namespace ecoresults {

WaterQuality WaterQualityOf(const ecology::EcoCase& c) {
    // First index the disturbance code, second the area.
    const auto& v = c.Results().Intensities.Value;
    WaterQuality q{};
    for (int a = 0; a < ecology::kAreaCount; ++a) {
        q[a].tbt = v[1][a] + v[2][a] + v[6][a] + v[9][a];
        q[a].pcb = v[7][a] + v[8][a];
        q[a].oil = v[0][a] + v[4][a];
        q[a].oilPercent = 100 * q[a].oil;
    }
    return q;
}

ecology::AreaValues TbtMapValues(const WaterQuality& q) {
    ecology::AreaValues values{};
    // A concentration equal to the standard gives 0.5, the boundary between the two colours.
    for (int a = 0; a < ecology::kAreaCount; ++a)
        values[a] = q[a].tbt / kTbtGeneralStandard / 2;
    return values;
}

ecology::AreaValues PcbMapValues(const WaterQuality& q) {
    ecology::AreaValues values{};
    for (int a = 0; a < ecology::kAreaCount; ++a)
        values[a] = q[a].pcb / kPcbGeneralStandard / 2;
    return values;
}

ecology::AreaValues OilMapValues(const WaterQuality& q) {
    ecology::AreaValues values{};
    // An oil fraction of 0.025 gives 1, so each fifth of the range covers 0.005: 0.012 becomes
    // 0.48, in the third class.
    for (int a = 0; a < ecology::kAreaCount; ++a)
        values[a] = 40 * q[a].oil;
    return values;
}

}  // namespace ecoresults
