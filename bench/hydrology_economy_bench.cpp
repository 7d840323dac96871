// Hydrology (daily simulation and tables) and the input-output solution of one case; the
// daily simulation also for batches of cases run side by side (target: 2 us a case in a
// batch of 8, counter per_case).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "planning/engine/final_demand_model.h"
#include "planning/engine/hydrology_model.h"

namespace {

// Loads the files on the first call and keeps them until the program ends, so the pointer handed
// to a HydrologyModel stays valid.
const engine::HydrologyYearFiles& YearFiles() {
    static const engine::HydrologyYearFiles files =
        engine::HydrologyYearFiles::LoadFrom(std::filesystem::path(KAVRA_SOURCE_DIR) / "data");
    return files;
}

// Time per case, as a counter beside the time per iteration.
void CountCases(benchmark::State& state, std::int64_t cases) {
    state.SetItemsProcessed(state.iterations() * cases);
    state.counters["per_case"] =
        benchmark::Counter(static_cast<double>(state.iterations() * cases),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Average rainfall: both year files are simulated (two 366-day years per case). Arg:
// cases run as one batch (1: a case alone).
void BM_HydrologyDaily(benchmark::State& state) {
    const auto cases = static_cast<std::size_t>(state.range(0));
    std::vector<engine::HydrologyModel> models(cases, engine::HydrologyModel(&YearFiles()));
    std::vector<engine::HydrologyModel*> batch;
    std::vector<engine::HydrologyInputs> inputs(cases);
    for (std::size_t i = 0; i < cases; ++i) {
        batch.push_back(&models[i]);
        inputs[i].regulator = true;
        inputs[i].saltIntake = true;
        inputs[i].rainfall = 0.0;
        inputs[i].irrigatedWet = 0.2 + 0.01 * static_cast<double>(i);
    }
    for (auto _ : state) {
        engine::HydrologyModel::RunBatch(batch, inputs);
        benchmark::DoNotOptimize(models.data());
    }
    CountCases(state, static_cast<std::int64_t>(cases));
}
BENCHMARK(BM_HydrologyDaily)->ArgName("batch")->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(12)->Arg(16);

void BM_HydrologyTables(benchmark::State& state) {
    // Built without year files and run with the default inputs, which leaves the tables as the
    // source of the results.
    engine::HydrologyModel model;
    engine::HydrologyInputs in;
    for (auto _ : state) {
        model.Run(in);
        benchmark::DoNotOptimize(model.Results());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HydrologyTables);

void BM_FinalDemandBuildAndSolve(benchmark::State& state) {
    const engine::ModelValues values;
    engine::FinalDemandModel model(values);
    engine::FinalDemandInputs in;
    in.agriculturalProduction = 2400;
    in.shrimpProduction = 9000;
    // Looked up once before the loop, so the time covers Build and Solve only.
    const auto costs = values.TreatmentCosts(1, 2);
    for (auto _ : state) {
        model.Build(in);
        benchmark::DoNotOptimize(model.Solve(engine::kDefaultTechnical, costs));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FinalDemandBuildAndSolve);

// Calls LoadFrom directly because YearFiles() reads the files only once and would leave later
// iterations nothing to measure. The path is put together anew each time and counts in the result.
void BM_YearFileParse(benchmark::State& state) {
    for (auto _ : state) {
        auto files =
            engine::HydrologyYearFiles::LoadFrom(std::filesystem::path(KAVRA_SOURCE_DIR) / "data");
        benchmark::DoNotOptimize(files.File(engine::HydrologyYearFiles::kDryYear));
    }
}
BENCHMARK(BM_YearFileParse);

}  // namespace
