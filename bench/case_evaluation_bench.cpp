// Whole-case evaluation of the planning engine: one case with and without the regulator
// (the daily hydrology simulation), alone and in batches, and every pair of 100 scenarios
// and 100 strategies, on one or more jobs. Targets: 100,000 cases per second without the
// regulator and 20,000 with it on one core; in a batch of 8 (counter per_case) 1.5 us a
// case without the regulator and 4 us with it (eight times the same case:
// BM_CaseBatchOfStrategies gives eight different ones); the 10,000 pairs in under 0.3 s
// of wall time on two jobs, at least 1.8 times faster than on one.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "planning/data/planning_objects.h"
#include "planning/engine/calculator.h"
#include "planning/engine/model_values.h"
#include "planning/engine/sweep.h"
#include "planning/engine/year_file.h"

namespace {

engine::HydrologyYearFiles ShippedYearFiles() {
    return engine::HydrologyYearFiles::LoadFrom(std::filesystem::path(KAVRA_SOURCE_DIR) / "data");
}

// The predefined state, optionally with 100 generated scenarios and 100 strategies.
struct Fixture {
    engine::ModelValues values;
    planning::PlanningObjects objects;
    std::unique_ptr<engine::Calculator> calculator;

    explicit Fixture(bool generated, bool regulator = false) {
        if (generated) {
            AddPairs(regulator);
        } else {
            objects.BuildPredefined();
        }
        calculator = std::make_unique<engine::Calculator>(values, objects, ShippedYearFiles());
    }

    void AddPairs(bool regulator) {
        const planning::ScenarioParameters& params = objects.ScenarioParams();
        auto base = std::make_unique<planning::WaterQualityMeasures>(planning::kBaseMeasuresName);
        (void)objects.AddMeasureSet(base);
        for (int i = 0; i < 100; ++i) {
            auto s = std::make_unique<planning::Scenario>("S" + std::to_string(i), "");
            (void)s->SetPopulationGrowth(0.5 + 0.03 * i);
            (void)s->SetShrimpPriceIncrease(0.1 * (i % 7));
            s->SetClimateChange((i % 3) - 1.0, {}, params);
            s->SetRainfall((i % 3) - 1.0);
            s->SetSandTransport(0.5 * (i % 3));
            (void)objects.AddScenario(s);
        }
        for (int j = 0; j < 100; ++j) {
            auto t = std::make_unique<planning::Strategy>("T" + std::to_string(j), "",
                                                          objects.BaseMeasures());
            t->ApplyDefaultTrend();
            t->SetMeasure(planning::kMeasureRegulator, regulator, 1.0);
            t->SetMeasure(planning::kMeasureReservoir, j % 4 == 1, 10.0 * (j % 9));
            t->SetMeasure(planning::kMeasureMangroveSanctuary, j % 2 == 1, 1.0);
            t->SetMeasure(planning::kMeasureDiversionCanal, j % 3 == 2, 1.0);
            t->SetCoastal(static_cast<std::uint8_t>(j % 3), 0.001);
            t->SetShift(planning::kLandAgriculture, planning::kLandShrimp, 2.0 * j);
            t->SetShift(planning::kLandShrimp, planning::kLandAgriculture, -2.0 * j);
            (void)objects.AddStrategy(t);
        }
    }
};

void OneCase(benchmark::State& state, const char* strategyName) {
    const Fixture f(false);
    const planning::Scenario* scenario = f.objects.FindScenario("BAUCC0");
    const planning::Strategy* strategy = f.objects.FindStrategy(strategyName);
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.calculator->Evaluate(scenario, strategy, nullptr));
    }
    state.SetItemsProcessed(state.iterations());
}

// AUTONOM: no regulator, hydrology from the tables.
void BM_CaseWithoutRegulator(benchmark::State& state) {
    OneCase(state, "AUTONOM");
}
BENCHMARK(BM_CaseWithoutRegulator);

// EXAMPLE1 on the average-rainfall scenario: the daily simulation with both year files.
void BM_CaseWithRegulator(benchmark::State& state) {
    OneCase(state, "EXAMPLE1");
}
BENCHMARK(BM_CaseWithRegulator);

// Evaluates the requests as one batch per iteration; the time per case is the counter
// per_case.
void RunBatches(benchmark::State& state, const engine::Calculator& calculator,
                const std::vector<engine::CaseRequest>& requests) {
    std::vector<planning::CaseResults> results(requests.size());
    for (auto _ : state) {
        calculator.EvaluateBatch(requests, results);
        benchmark::DoNotOptimize(results.data());
    }
    const auto done =
        static_cast<double>(state.iterations()) * static_cast<double>(requests.size());
    state.SetItemsProcessed(static_cast<std::int64_t>(done));
    state.counters["per_case"] =
        benchmark::Counter(done, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A batch of cases of the base scenario with one strategy, evaluated side by side; the
// time per case is the counter per_case. Args: regulator (0: AUTONOM, 1: EXAMPLE1), cases
// in the batch.
void BM_CaseBatch(benchmark::State& state) {
    const Fixture f(false);
    const planning::Scenario* scenario = f.objects.FindScenario("BAUCC0");
    const planning::Strategy* strategy =
        f.objects.FindStrategy(state.range(0) != 0 ? "EXAMPLE1" : "AUTONOM");
    const auto cases = static_cast<std::size_t>(state.range(1));
    const std::vector<engine::CaseRequest> requests(cases, {scenario, strategy, nullptr});
    RunBatches(state, *f.calculator, requests);
}
BENCHMARK(BM_CaseBatch)
    ->ArgNames({"regulator", "batch"})
    ->Args({0, 1})
    ->Args({0, 8})
    ->Args({1, 1})
    ->Args({1, 8});

// Eight different cases of one scenario, as the exploration and the sweeps hand them over
// (the strategies differ in their measures, coastal options and land-use shifts): what
// a batch finds again of the case before it is the scenario's part only. Arg: regulator.
void BM_CaseBatchOfStrategies(benchmark::State& state) {
    const Fixture f(true, state.range(0) != 0);
    const planning::Scenario* scenario = f.objects.FindScenario("S1");
    std::vector<engine::CaseRequest> requests;
    for (int j = 0; j < 8; ++j) {
        const planning::Strategy* strategy = f.objects.FindStrategy("T" + std::to_string(j));
        requests.push_back({scenario, strategy, nullptr});
    }
    RunBatches(state, *f.calculator, requests);
}
BENCHMARK(BM_CaseBatchOfStrategies)->ArgName("regulator")->Arg(0)->Arg(1);

// Args: regulator (0/1), jobs.
void BM_AllPairs100x100(benchmark::State& state) {
    const Fixture f(true, state.range(0) != 0);
    engine::SweepOptions options;
    options.jobs = static_cast<unsigned>(state.range(1));
    std::size_t pairs = 0;
    for (auto _ : state) {
        const engine::SweepOutcome outcome =
            engine::SweepAllPairs(f.objects, *f.calculator, options);
        pairs = outcome.rows.size();
        benchmark::DoNotOptimize(outcome.rows.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * pairs));
}
BENCHMARK(BM_AllPairs100x100)
    ->ArgNames({"regulator", "jobs"})
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
