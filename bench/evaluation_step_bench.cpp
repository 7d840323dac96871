// Step 6 of the ecology program with 300 cases of generated definitions: opening the
// evaluation table when no case is computed yet (every case computed, the table built
// and marked; target 0.2 s), and the evaluation report of the 300 computed cases written
// to a PDF (A4, the default printer font; target 2 s).
#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>

#include "bench/generated_inputs.h"
#include "common/ui/data_table.h"
#include "ecology/headless/program_setup.h"
#include "ecology/model/eco_computation.h"
#include "ecology/model/ram_library.h"
#include "ecology/results/evaluation_report.h"
#include "ecology/results/print_settings.h"
#include "ecology/results/report_output.h"
#include "ecology/window/evaluation_dialog.h"
#include "ecology/window/gui.h"

namespace {

// 10 scenarios x 30 strategies (the predefined ones among them): 300 cases.
constexpr int kGeneratedScenarios = 6;
constexpr int kGeneratedStrategies = 23;

struct Step6 {
    Step6() : computation(setup.model, setup.ram, library.Function()) {
        definitions.SetComputation(&computation);
        bench::GenerateEcologyDefinitions(definitions, bench::kDefaultSeed, kGeneratedScenarios,
                                          kGeneratedStrategies);
    }
    biobench::ProgramSetup setup;
    ecology::RamLibrary library = ecology::RamLibrary::LoadFrom(
        std::filesystem::path(KAVRA_OUTPUT_DIR) / ecology::kRamLibraryFileName);
    ecology::EcoComputation computation;
    ecology::EcoDefinitions definitions;
    biobench::WindowState state{definitions, setup, {}};
    ecoresults::PrintSettings print;
};

void BM_OpenEvaluationOfUncomputedCases(benchmark::State& state) {
    Step6 s;
    if (!s.library.IsBound()) {
        state.SkipWithError(s.library.Error().c_str());
        return;
    }
    int columns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.definitions.InvalidateAllCases();
        state.ResumeTiming();
        biobench::EvaluationDialog dialog(s.state, s.print);
        columns = dialog.Grid(biobench::EvaluationDialog::kGrid)->ColumnCount();
    }
    if (columns != s.definitions.Cases().Count() + 1)
        state.SkipWithError("the table does not have a column per case");
    state.counters["cases"] = s.definitions.Cases().Count();
}
BENCHMARK(BM_OpenEvaluationOfUncomputedCases)->Unit(benchmark::kMillisecond);

void BM_EvaluationReportToPdf(benchmark::State& state) {
    Step6 s;
    if (!s.library.IsBound()) {
        state.SkipWithError(s.library.Error().c_str());
        return;
    }
    const ecoresults::EvaluationReport report(ecoresults::EvaluationCases(s.definitions),
                                              ecoresults::ReportClock{});
    const std::filesystem::path pdf =
        std::filesystem::temp_directory_path() / "kavra_evaluation_step_bench.pdf";
    int pages = 0;
    for (auto _ : state) {
        pages = 0;
        const auto outcome = ecoresults::WriteReportPdf(pdf, {}, s.print.Font(), report,
                                                        [&pages](int, int) { return ++pages > 0; });
        if (outcome != ecoresults::PrintOutcome::kPrinted) {
            state.SkipWithError("the report could not be written");
            break;
        }
    }
    state.counters["cases"] = s.definitions.Cases().Count();
    state.counters["pages"] = pages;
    std::filesystem::remove(pdf);
}
BENCHMARK(BM_EvaluationReportToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
