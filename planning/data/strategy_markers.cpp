/*
 * Collects marker numbers from a strategy's net land-use changes, measure switches and coastal
 * option, then from its measure set if one is bound. Each number from 106 to 132 stands for one
 * state and is added in one place, so the result has no duplicates. The final sort is needed
 * because the numbers do not follow the order of the checks.
 */
#include "planning/data/strategy_markers.h"

#include <algorithm>
#include <array>

namespace planning {

namespace {

struct NetChangeMarkers {
    int landUse;
    int gain;
    int loss;
};

constexpr std::array<NetChangeMarkers, kLandUseCount> kNetChangeMarkers = {{
    {kLandAgriculture, 106, 121},
    {kLandShrimp, 107, 124},
    {kLandResidential, 130, 129},
    {kLandMangrove, 125, 126},
    {kLandSwamps, 110, 122},
    {kLandAbandoned, 114, 123},
}};

}  // namespace

std::vector<int> ShownMarkers(const Strategy& s) {
    std::vector<int> shown;
    // With the default trend Agriculture's net change is -90, so 121 is shown; a gain would show
    // 106.
    for (const NetChangeMarkers& m : kNetChangeMarkers) {
        const double change = s.NetChange(m.landUse);
        if (change > 0)
            shown.push_back(m.gain);
        else if (change < 0)
            shown.push_back(m.loss);
    }
    const WaterQualityMeasures* set = s.WaterQuality();
    const int drainLevel = set ? set->TreatmentLevel(kCollectorDrain) : 0;
    // Reads the level as EnvironmentOf does: anything but 1, or no set, counts as a drain with
    // treatment.
    if (s.MeasureActive(kMeasureCollectorDrain))
        shown.push_back(drainLevel == 1 ? 109 : 127);
    // 131 replaces 111 when there is also a salt intake; an intake without a regulator shows
    // nothing.
    if (s.MeasureActive(kMeasureRegulator))
        shown.push_back(s.MeasureActive(kMeasureSaltIntake) ? 131 : 111);
    if (s.MeasureActive(kMeasureReservoir))
        shown.push_back(132);
    if (s.MeasureActive(kMeasureDiversionCanal))
        shown.push_back(113);
    if (s.MeasureActive(kMeasureNewResidentialArea))
        shown.push_back(128);
    switch (s.Coastal().Option) {
        case kCoastalProtect:
            shown.push_back(115);
            break;
        case kCoastalAdapt:
            shown.push_back(116);
            break;
        case kCoastalRetreat:
            shown.push_back(119);
            break;
        default:
            break;
    }
    if (set) {
        const int municipal = set->TreatmentLevel(kMunicipalTreatment);
        if (municipal == 1)
            shown.push_back(112);
        else if (municipal == 2)
            shown.push_back(118);
        if (set->SectorShare(kSectorShrimpFarming) > 0)
            shown.push_back(120);
        if (set->SectorShare(kSectorPortAndTransport) > 0)
            shown.push_back(108);
        if (set->SectorShare(kSectorGeneralIndustry) > 0)
            shown.push_back(117);
    }
    std::sort(shown.begin(), shown.end());
    return shown;
}

}  // namespace planning
