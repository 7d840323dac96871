/*
 * Translates a measure set and a strategy into the plain reduction fractions and switches that
 * WaterQualityModel::Compute() takes, so the model needs no access to the planning objects.
 */
#include "planning/data/strategy.h"
#include "planning/data/water_quality_measures.h"
#include "planning/engine/water_quality_model.h"

namespace engine {

WaterQualityReductions WaterQualityReductions::From(
    const planning::WaterQualityMeasures& measures) {
    WaterQualityReductions r;
    for (int p = 0; p < kPollutants; ++p) {
        for (int i = 0; i < kSectors; ++i)
            r.onSite[i][p] = measures.SectorReduction(i, p);
        r.municipal[p] = measures.TreatmentReduction(planning::kMunicipalTreatment, p);
        r.collector[p] = measures.TreatmentReduction(planning::kCollectorDrain, p);
    }
    return r;
}

WaterQualityFlags WaterQualityFlags::From(const planning::Strategy& strategy) {
    WaterQualityFlags f;
    f.newResidentialArea = strategy.MeasureActive(planning::kMeasureNewResidentialArea);
    f.collectorDrain = strategy.MeasureActive(planning::kMeasureCollectorDrain);
    // The treatment follows the strategy's own measure set, not the case's.
    const planning::WaterQualityMeasures* own = strategy.WaterQuality();
    // Treatment counts only on top of an active drain and only at level 2 exactly. The null test
    // comes before the level is read, so a strategy without its own measure set yields false.
    f.collectorDrainWithTreatment =
        f.collectorDrain && own != nullptr && own->TreatmentLevel(planning::kCollectorDrain) == 2;
    f.regulator = strategy.MeasureActive(planning::kMeasureRegulator);
    return f;
}

}  // namespace engine
