/*
 * Checks how planning objects become the plain inputs of the water quality model. One measure set
 * is turned into reductions and compared per pollutant; a strategy that points to it is then
 * changed step by step, and its flags are read anew after each change.
 */
#include <gtest/gtest.h>

#include "planning/data/strategy.h"
#include "planning/data/water_quality_measures.h"
#include "planning/engine/water_quality_model.h"

namespace engine {
namespace {

// The adapters read the measure set's reductions and the strategy's switches.
TEST(WaterQualityInputsTest, FromPlanningObjects) {
    planning::WaterQualityMeasures measures("set");
    measures.SetSectorShare(planning::kSectorShrimpFarming, 0.05);
    measures.SetTreatmentLevel(planning::kMunicipalTreatment, 1);
    measures.SetTreatmentLevel(planning::kCollectorDrain, 2);
    const WaterQualityReductions r = WaterQualityReductions::From(measures);
    for (int p = 0; p < kPollutants; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(r.onSite[1][p], measures.SectorReduction(1, p));
        EXPECT_EQ(r.municipal[p], measures.TreatmentReduction(0, p));
        EXPECT_EQ(r.collector[p], measures.TreatmentReduction(2, p));
    }
    // Fixed values guard against both sides of the comparisons above being zero.
    EXPECT_GT(r.onSite[1][kTss], 0.0);
    EXPECT_EQ(r.municipal[kTss], 0.75);
    EXPECT_EQ(r.collector[kTss], 0.9);

    planning::WaterQualityMeasures plain("plain");
    planning::Strategy strategy("S", "", &measures);
    // The set already treats the collector's water at level 2, but the flag stays off while the
    // strategy's own drain switch is off.
    EXPECT_FALSE(WaterQualityFlags::From(strategy).collectorDrainWithTreatment);
    strategy.SetMeasure(planning::kMeasureCollectorDrain, true, 1);
    strategy.SetMeasure(planning::kMeasureRegulator, true, 1);
    strategy.SetMeasure(planning::kMeasureNewResidentialArea, true, 1);
    WaterQualityFlags f = WaterQualityFlags::From(strategy);
    EXPECT_TRUE(f.collectorDrain && f.collectorDrainWithTreatment && f.regulator &&
                f.newResidentialArea);
    // The drain stays on while the new set has no collector treatment, so the two flags part.
    strategy.SetWaterQuality(&plain);
    f = WaterQualityFlags::From(strategy);
    EXPECT_TRUE(f.collectorDrain);
    EXPECT_FALSE(f.collectorDrainWithTreatment);
    // A strategy without a measure set is valid input and counts as having no treatment.
    strategy.SetWaterQuality(nullptr);
    EXPECT_FALSE(WaterQualityFlags::From(strategy).collectorDrainWithTreatment);
}

}  // namespace
}  // namespace engine
