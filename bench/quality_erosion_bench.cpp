// Per-case cost of the water-quality model, the erosion model (with and without a change
// of sand transport) and the hazard indicators, each with its inputs built from the
// planning objects as the evaluator does.
#include <benchmark/benchmark.h>

#include "planning/data/calibration_parameters.h"
#include "planning/data/scenario.h"
#include "planning/data/scenario_parameters.h"
#include "planning/data/strategy.h"
#include "planning/data/water_quality_measures.h"
#include "planning/engine/erosion_inputs.h"
#include "planning/engine/erosion_model.h"
#include "planning/engine/floods.h"
#include "planning/engine/water_quality_model.h"

namespace {

// Times the making of the model, the conversion of measures and strategy to its inputs, and the
// computation. The planning objects are set up once, before the loop.
void BM_WaterQuality(benchmark::State& state) {
    const engine::ModelValues values;
    planning::WaterQualityMeasures measures("~{High}");
    measures.SetSectorShare(planning::kSectorShrimpFarming, 0.05);
    measures.SetTreatmentLevel(planning::kMunicipalTreatment, 1);
    // Declared after the measures, so the address passed here stays valid for the strategy's whole
    // life.
    planning::Strategy strategy("EXAMPLE1", "", &measures);
    strategy.SetMeasure(planning::kMeasureRegulator, true, 1);
    const engine::SectorVector outputs = {2500, 9600, 2700, 1700, 1300, 5000, 12000};
    for (auto _ : state) {
        // A new model for every pass, so no result of an earlier Compute can be carried into the
        // next.
        engine::WaterQualityModel m(values, outputs, 1036.0);
        m.Compute(engine::WaterQualityReductions::From(measures),
                  engine::WaterQualityFlags::From(strategy));
        // The three counts are summed into one value that the compiler must treat as used;
        // otherwise it could drop the work behind them.
        benchmark::DoNotOptimize(m.LocationsViolating(true) + m.Violations() +
                                 m.SanctuaryViolations());
    }
}
BENCHMARK(BM_WaterQuality);

// Argument: sand-transport level (0 keeps the current waves, 1 changes them every decade).
// Two scenarios take turns (other population growth, and with a change of sand transport
// other waves), so that no run finds the scenario's part of the previous run reusable.
void BM_Erosion(benchmark::State& state) {
    const planning::ScenarioParameters parameters;
    const planning::CalibrationParameters calibration;
    const auto sand = static_cast<double>(state.range(0));
    planning::Scenario scenarios[] = {{"BAUCC2", ""}, {"BAUCC2", ""}};
    for (int k = 0; k < 2; ++k) {
        (void)scenarios[k].SetClimateChange(1.0, "", parameters);
        (void)scenarios[k].SetPopulationGrowth(1.0 + 0.5 * k);
        scenarios[k].SetSandTransport(sand * (1.0 - 0.1 * k));
    }
    planning::Strategy strategy("EXAMPLE1", "", nullptr);
    strategy.SetCoastal(planning::kCoastalAdapt, 0.001);
    strategy.SetMeasure(planning::kMeasureDiversionCanal, true, 1);
    strategy.SetDredgingPeriod(30);
    engine::ErosionModel m;
    std::size_t turn = 0;
    for (auto _ : state) {
        m.Run(engine::MakeErosionInputs(scenarios[turn], strategy, parameters), calibration);
        turn ^= 1;
        benchmark::DoNotOptimize(m.Loss100() + m.NourishmentCostTotal());
    }
}
BENCHMARK(BM_Erosion)->Arg(0)->Arg(1);

// The inputs are filled by hand once, so the loop times the indicators alone. Each entry of the
// investment lies above its base entry, for example 130 against 115, so there is a change to work
// on.
void BM_Hazards(benchmark::State& state) {
    engine::HazardInputs in;
    in.climateChange = 1.0;
    in.baseInvestment = {115, 961, 137, 171, 105, 1891, 3295};
    in.investment = {130, 990, 140, 180, 120, 2200, 3400};
    in.seaLevelRise100 = 1.0;
    in.stormSurge100 = 80.0;
    for (auto _ : state) {
        double sum = engine::ProtectionValue(in) + engine::Homeless(in);
        // Three exposures under two hazards give six calls, which with the two values above make
        // eight terms in the sum.
        for (auto e : {engine::Exposure::kPeople, engine::Exposure::kCapital,
                       engine::Exposure::kAgriculturalArea})
            for (auto h : {engine::Hazard::kFlood, engine::Hazard::kTyphoon})
                sum += engine::ChangeAffected(in, e, h);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Hazards);

}  // namespace
