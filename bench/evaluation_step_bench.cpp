// Step 6 of the ecology program with 300 cases of generated definitions: opening the
// evaluation table when no case is computed yet (every case computed, the table built
// and marked; target 0.2 s), and the evaluation report of the 300 computed cases written
// to a PDF (A4, the default printer font; target 2 s).
//
// With the definitions of BENCH.KAV (bench/make_headless_files: 104 x 107 pairs, 11,128
// cases, none computed): the evaluation of every case on the worker pool alone, and step
// 6 opened as the main menu opens it (the same evaluation, then the table built and
// shown on the screen; target: 0.2 s more than the evaluation alone), with the resident
// memory of the process afterwards (from /proc/self/status; target under 80 MB):
//   build/bin/evaluation_step_bench --benchmark_filter=BenchFile
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/generated_inputs.h"
#include "bench/resident_memory.h"
#include "common/ui/model_grid.h"
#include "ecology/headless/program_setup.h"
#include "ecology/model/eco_computation.h"
#include "ecology/model/ram_library.h"
#include "ecology/results/evaluation_report.h"
#include "ecology/results/print_settings.h"
#include "ecology/results/report_output.h"
#include "ecology/window/case_evaluation.h"
#include "ecology/window/case_overview_dialog.h"
#include "ecology/window/evaluation_dialog.h"
#include "ecology/window/gui.h"

namespace {

// 10 scenarios x 30 strategies (the predefined ones among them): 300 cases.
constexpr int kGeneratedScenarios = 6;
// The totals of 10 and 30 hold only while the predefined set has 4 scenarios and 7 strategies;
// another number there changes the case count.
constexpr int kGeneratedStrategies = 23;

// The 300 cases by default; BENCH.KAV's with (100, 100).
struct Step6 {
    explicit Step6(int scenarios = kGeneratedScenarios, int strategies = kGeneratedStrategies)
        : computation(setup.model, setup.ram, library.Function()) {
        definitions.SetComputation(&computation);
        bench::GenerateEcologyDefinitions(definitions, bench::kDefaultSeed, scenarios, strategies);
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
        columns = dialog.ModelGridOf(biobench::EvaluationDialog::kGrid)->ColumnCount();
    }
    if (columns != s.definitions.Cases().Count() + 1)
        state.SkipWithError("the table does not have a column per case");
    state.counters["cases"] = s.definitions.Cases().Count();
}
BENCHMARK(BM_OpenEvaluationOfUncomputedCases)->Unit(benchmark::kMillisecond);

using bench::Resident;
using bench::ResidentMemory;

// The definitions of BENCH.KAV.
struct BenchFile : Step6 {
    BenchFile() : Step6(100, 100) {}
};

void BM_OpenEvaluationOfBenchFile(benchmark::State& state) {
    BenchFile f;
    if (!f.library.IsBound()) {
        state.SkipWithError(f.library.Error().c_str());
        return;
    }
    const Resident before = ResidentMemory();
    Resident after;
    int columns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.definitions.InvalidateAllCases();
        state.ResumeTiming();
        {
            if (!biobench::ComputeUncomputedCases(nullptr, f.definitions))
                state.SkipWithError("the computation was cancelled");
            biobench::EvaluationDialog dialog(f.state, f.print);
            dialog.show();
            QApplication::processEvents();
            columns = dialog.ModelGridOf(biobench::EvaluationDialog::kGrid)->ColumnCount();
            state.PauseTiming();
            after = ResidentMemory();
        }
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (columns != f.definitions.Cases().Count() + 1)
        state.SkipWithError("the table does not have a column per case");
    state.counters["cases"] = f.definitions.Cases().Count();
    state.counters["MB_before"] = before.now;
    state.counters["MB_after"] = after.now;
    state.counters["MB_peak"] = after.peak;
}
BENCHMARK(BM_OpenEvaluationOfBenchFile)->Unit(benchmark::kMillisecond)->Iterations(3);

// Step 5's overview of cases (107 strategies x 104 scenarios, a case in every cell)
// opened and shown.
void BM_OpenCaseOverviewOfBenchFile(benchmark::State& state) {
    BenchFile f;
    for (auto _ : state) {
        biobench::CaseOverviewDialog dialog(f.state, f.print);
        dialog.show();
        QApplication::processEvents();
        if (dialog.CellText(0, 1).empty())
            state.SkipWithError("the first cell has no case");
    }
    state.counters["cases"] = f.definitions.Cases().Count();
    state.counters["MB_after"] = ResidentMemory().now;
}
BENCHMARK(BM_OpenCaseOverviewOfBenchFile)->Unit(benchmark::kMillisecond);

// The computation alone, as step 6 runs it on the worker threads.
void BM_ComputeBenchFileCases(benchmark::State& state) {
    BenchFile f;
    if (!f.library.IsBound()) {
        state.SkipWithError(f.library.Error().c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        f.definitions.InvalidateAllCases();
        state.ResumeTiming();
        if (!biobench::ComputeUncomputedCases(nullptr, f.definitions))
            state.SkipWithError("the computation was cancelled");
    }
    state.counters["cases"] = f.definitions.Cases().Count();
}
BENCHMARK(BM_ComputeBenchFileCases)->Unit(benchmark::kMillisecond);

void BM_EvaluationReportToPdf(benchmark::State& state) {
    Step6 s;
    if (!s.library.IsBound()) {
        state.SkipWithError(s.library.Error().c_str());
        return;
    }
    // Constructed once before the loop, so the timed part is the call to WriteReportPdf alone.
    const ecoresults::EvaluationReport report(ecoresults::EvaluationCases(s.definitions),
                                              ecoresults::ReportClock{});
    const std::filesystem::path pdf =
        std::filesystem::temp_directory_path() / "kavra_evaluation_step_bench.pdf";
    int pages = 0;
    for (auto _ : state) {
        // Starts again at zero so that the counter shows the pages of one report and not the sum
        // over the iterations.
        pages = 0;
        // The callback counts its calls and returns true each time, as the count is at least 1
        // after the increment.
        const auto outcome = ecoresults::WriteReportPdf(pdf, {}, s.print.Font(), report,
                                                        [&pages](int, int) { return ++pages > 0; });
        if (outcome != ecoresults::PrintOutcome::kPrinted) {
            // SkipWithError does not leave a range-for loop by itself, hence the break. The code
            // after the loop still runs, and removing a file that does not exist is no error.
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
