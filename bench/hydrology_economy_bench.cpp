// Hydrology (daily simulation and tables) and the input-output solution of one case.
#include <benchmark/benchmark.h>

#include <filesystem>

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

// Average rainfall: both year files are simulated (two 366-day years per case).
void BM_HydrologyDaily(benchmark::State& state) {
    engine::HydrologyModel model(&YearFiles());
    engine::HydrologyInputs in;
    // The regulator is what asks for the daily simulation instead of the tables.
    in.regulator = true;
    in.saltIntake = true;
    in.rainfall = 0.0;
    for (auto _ : state) {
        model.Run(in);
        benchmark::DoNotOptimize(model.Results());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HydrologyDaily);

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
