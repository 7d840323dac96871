// The in-process side of the headless figures, on the objects make_headless_files writes
// (same seed): the engine alone over every case of the planning file, in file order on
// one thread (what the whole --evaluate run is held against; a case at a time and in
// batches, as --evaluate takes them), the same for the ecology
// file, and each file read and written again without computing anything: in memory
// (the parser and the encoder) and through the programs' own load and save of a file on
// disk (with the atomic replacement of the saved file).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <span>
#include <system_error>
#include <vector>

#include "bench/built_ram_library.h"
#include "bench/generated_inputs.h"
#include "common/cli/results_csv.h"
#include "ecology/model/eco_computation.h"
#include "ecology/model/user_definitions_file.h"
#include "planning/data/user_selections_file.h"
#include "planning/engine/calculator.h"
#include "planning/engine/model_values.h"
#include "planning/engine/year_file.h"
#include "planning/mca/mca_file_section.h"
#include "planning/mca/mca_model.h"

namespace {

// The generated planning objects with a calculator over them.
struct GeneratedPlanning {
    GeneratedPlanning() { bench::GeneratePlanningObjects(objects, bench::kDefaultSeed); }
    planning::PlanningObjects objects;
    const engine::ModelValues values;
    const engine::Calculator calculator{
        values, objects,
        engine::HydrologyYearFiles::LoadFrom(std::filesystem::path(KAVRA_SOURCE_DIR) / "data")};

    [[nodiscard]] planning::CaseResults Evaluate(const planning::Case& c) const {
        return calculator.Evaluate(c.ScenarioRef(), c.StrategyRef(), c.Measures());
    }
};

void BM_PlanningEngineOverTheFile(benchmark::State& state) {
    const GeneratedPlanning p;
    for (auto _ : state) {
        for (const planning::Case& c : p.objects.Cases().Items())
            benchmark::DoNotOptimize(p.Evaluate(c));
    }
    state.SetItemsProcessed(state.iterations() * p.objects.Cases().Count());
}
BENCHMARK(BM_PlanningEngineOverTheFile)->Unit(benchmark::kMillisecond);

// The same cases as --evaluate takes them: in file order, kBatchCases side by side.
void BM_PlanningEngineOverTheFileInBatches(benchmark::State& state) {
    const GeneratedPlanning p;
    std::vector<engine::CaseRequest> requests;
    for (const planning::Case& c : p.objects.Cases().Items())
        requests.push_back({c.ScenarioRef(), c.StrategyRef(), c.Measures()});
    std::vector<planning::CaseResults> results(engine::kBatchCases);
    for (auto _ : state) {
        for (std::size_t first = 0; first < requests.size(); first += engine::kBatchCases) {
            const std::size_t n = std::min(engine::kBatchCases, requests.size() - first);
            p.calculator.EvaluateBatch(std::span(requests).subspan(first, n),
                                       std::span(results).first(n));
            benchmark::DoNotOptimize(results.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * p.objects.Cases().Count());
}
BENCHMARK(BM_PlanningEngineOverTheFileInBatches)->Unit(benchmark::kMillisecond);

// The CSV rows of every case of the planning file from results made once: the text the
// whole run writes besides computing (454,230 numbers for the generated file).
void BM_PlanningRowsOfTheFile(benchmark::State& state) {
    const GeneratedPlanning p;
    std::vector<planning::CaseResults> results;
    for (const planning::Case& c : p.objects.Cases().Items())
        results.push_back(p.Evaluate(c));
    std::string rows;
    for (auto _ : state) {
        rows.clear();
        std::size_t i = 0;
        for (const planning::Case& c : p.objects.Cases().Items())
            cli::AppendCsvRow(rows, c.Name(), c.ScenarioName(), c.StrategyName(), results[i++]);
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * p.objects.Cases().Count());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(rows.size()));
}
BENCHMARK(BM_PlanningRowsOfTheFile)->Unit(benchmark::kMillisecond);

// Parsing the file's bytes into a fresh state and encoding it again.
void BM_PlanningReadAndWrite(benchmark::State& state) {
    planning::PlanningObjects generated;
    bench::GeneratePlanningObjects(generated, bench::kDefaultSeed);
    mca::McaModel model = mca::McaModel::BuildDefaultModel();
    mca::McaFileSection section(model);
    const std::vector<std::uint8_t> bytes =
        planning::WriteUserSelections(generated, section, false);
    for (auto _ : state) {
        planning::PlanningObjects parsed;
        if (!planning::ParseUserSelections(bytes, parsed, section, false)) {
            state.SkipWithError("the generated file does not parse");
            return;
        }
        benchmark::DoNotOptimize(planning::WriteUserSelections(parsed, section, false));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_PlanningReadAndWrite)->Unit(benchmark::kMillisecond);

// A scratch folder for the files of one benchmark, removed afterwards.
class ScratchFolder {
  public:
    ScratchFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("headless_file_bench." + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// LoadUserSelections and SaveUserSelections of the generated file: what a read-and-save
// without computing costs.
void BM_PlanningLoadAndSaveFile(benchmark::State& state) {
    const ScratchFolder folder;
    mca::McaModel model = mca::McaModel::BuildDefaultModel();
    mca::McaFileSection section(model);
    {
        planning::PlanningObjects generated;
        bench::GeneratePlanningObjects(generated, bench::kDefaultSeed);
        if (!planning::SaveUserSelections(folder.Path() / "IN.TRV", generated, section, false)) {
            state.SkipWithError("the generated file could not be written");
            return;
        }
    }
    for (auto _ : state) {
        planning::PlanningObjects objects;
        if (!planning::LoadUserSelections(folder.Path() / "IN.TRV", objects, section, false) ||
            !planning::SaveUserSelections(folder.Path() / "OUT.TRV", objects, section, false)) {
            state.SkipWithError("the file could not be loaded or saved");
            return;
        }
    }
    state.SetBytesProcessed(
        state.iterations() *
        static_cast<std::int64_t>(std::filesystem::file_size(folder.Path() / "IN.TRV")));
}
BENCHMARK(BM_PlanningLoadAndSaveFile)->Unit(benchmark::kMillisecond);

void BM_EcologyEngineOverTheFile(benchmark::State& state) {
    if (!bench::RamLibraryOrSkip(state))
        return;
    const ecology::EcoModelConstants model;
    const ecology::RamConstants ram;
    const ecology::EcoComputation computation(model, ram, bench::BuiltRamLibrary().Function());
    ecology::EcoDefinitions definitions;
    bench::GenerateEcologyDefinitions(definitions, bench::kDefaultSeed);
    ecology::EcoCaseResults results;
    ecology::EcoCriteria criteria{};
    for (auto _ : state) {
        for (const ecology::EcoCase& c : definitions.Cases().Items()) {
            benchmark::DoNotOptimize(ecology::ComputeEcoCase(*c.Scenario(), *c.Strategy(),
                                                             computation, results, criteria));
        }
    }
    state.SetItemsProcessed(state.iterations() * definitions.Cases().Count());
}
BENCHMARK(BM_EcologyEngineOverTheFile)->Unit(benchmark::kMillisecond);

void BM_EcologyReadAndWrite(benchmark::State& state) {
    ecology::EcoDefinitions generated;
    bench::GenerateEcologyDefinitions(generated, bench::kDefaultSeed);
    const std::vector<std::uint8_t> bytes = ecology::EncodeUserDefinitions(generated, {});
    for (auto _ : state) {
        ecology::EcoDefinitions parsed;
        std::string error;
        if (!ecology::DecodeUserDefinitions(bytes, {}, parsed, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(ecology::EncodeUserDefinitions(parsed, {}));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_EcologyReadAndWrite)->Unit(benchmark::kMillisecond);

void BM_EcologyLoadAndSaveFile(benchmark::State& state) {
    const ScratchFolder folder;
    {
        ecology::EcoDefinitions generated;
        bench::GenerateEcologyDefinitions(generated, bench::kDefaultSeed);
        if (!ecology::SaveUserDefinitions(generated, folder.Path() / "IN.KAV", {})) {
            state.SkipWithError("the generated file could not be written");
            return;
        }
    }
    for (auto _ : state) {
        ecology::EcoDefinitions definitions;
        if (!ecology::LoadUserDefinitions(folder.Path() / "IN.KAV", {}, definitions) ||
            !ecology::SaveUserDefinitions(definitions, folder.Path() / "OUT.KAV", {})) {
            state.SkipWithError("the file could not be loaded or saved");
            return;
        }
    }
    state.SetBytesProcessed(
        state.iterations() *
        static_cast<std::int64_t>(std::filesystem::file_size(folder.Path() / "IN.KAV")));
}
BENCHMARK(BM_EcologyLoadAndSaveFile)->Unit(benchmark::kMillisecond);

}  // namespace
