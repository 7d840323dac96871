// Opening the overview of all cases on 1,000 uncalculated cases, and closing the
// model-values dialog (which recalculates every calculated case) with 1,000 calculated
// cases; each should take well under a second.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>
#include <memory>
#include <string>

#include "planning/data/planning_objects.h"
#include "planning/engine/calculator.h"
#include "planning/engine/model_values.h"
#include "planning/engine/ui/model_values_dialog.h"
#include "planning/window/case_overview_dialog.h"
#include "planning/window/workbench_state.h"

namespace {

// Times two dialogs of the planning window over a study filled up to 1,000 cases. Each benchmark
// first makes sure that the one QApplication exists, since widgets cannot be created without it,
// then builds its own ThousandCases, whose objects, values and calculator are shared with the
// dialogs through references. One benchmark clears the results before each pass, the other fills
// them once before its loop.
void EnsureApplication() {
    // QApplication keeps a reference to argc and uses argv for its whole life, so these are static
    // like the application itself.
    static int argc = 1;
    static char name[] = "result_views_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QApplication> app;
    if (!app) {
        // Must be set before the constructor below, which picks the platform plugin; offscreen
        // needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
    }
}

// Stands in for the MCA part that WorkbenchState requires: it stores nothing and accepts any input
// without reading it.
class NoMca : public planning::McaSection {
  public:
    void Store(core::StreamWriter&) const override {}
    bool Parse(core::StreamReader&, const planning::PlanningObjects&) override { return true; }
    void CommitParsed() override {}
    void ResetToBuiltIn() override {}
};

// The predefined objects and 1,000 cases over their scenario/strategy pairs.
struct ThousandCases {
    ThousandCases() {
        objects.BuildPredefined();
        objects.SetCalculator(&calculator);
        const char* scenarios[] = {"BAUCC0", "BAUCC2", "SHRMPCC0", "SHRMPCC2"};
        const char* strategies[] = {"AUTONOM", "EXAMPLE1", "EXAMPLE2"};
        // Counts the cases held, not the passes, so cases already present count towards the 1,000.
        // As 4 and 3 share no factor, i runs through all 12 pairs before repeating: i = 5 gives
        // BAUCC2 with EXAMPLE2, and i = 12 gives the pair of i = 0 again.
        for (int i = 0; static_cast<int>(objects.Cases().Items().size()) < 1000; ++i) {
            (void)objects.CreateCase("C" + std::to_string(i), "", scenarios[i % 4],
                                     strategies[i % 3]);
        }
    }
    planning::PlanningObjects objects;
    NoMca mca;
    engine::ModelValues values;
    engine::Calculator calculator{
        values, objects,
        engine::HydrologyYearFiles::LoadFrom(std::filesystem::path(KAVRA_SOURCE_DIR) / "data")};
    workbench::WorkbenchState state{objects, mca, workbench::ProgramSettings{}, values, calculator};
};

void BM_OverviewOpeningOn1000UncalculatedCases(benchmark::State& s) {
    EnsureApplication();
    ThousandCases f;
    for (auto _ : s) {
        s.PauseTiming();
        // Without this, passes after the first could find results already calculated; the pause
        // keeps the clearing out of the time.
        f.objects.ClearAllCalculated();
        s.ResumeTiming();
        workbench::CaseOverviewDialog d(f.state);
        benchmark::DoNotOptimize(d.Overview().Rows().size());
    }
}
BENCHMARK(BM_OverviewOpeningOn1000UncalculatedCases)->Unit(benchmark::kMillisecond);

void BM_ModelValuesOkWith1000CalculatedCases(benchmark::State& s) {
    EnsureApplication();
    ThousandCases f;
    // Called only to have the case calculated before timing starts; the value is not needed.
    for (planning::Case& c : f.objects.Cases().Items())
        (void)c.Result(0);
    for (auto _ : s) {
        engine_ui::ModelValuesDialog d(f.values, f.calculator, f.objects);
        // 1 is QDialog::Accepted, so this closes the dialog as OK does, without running an event
        // loop.
        d.done(1);
    }
}
BENCHMARK(BM_ModelValuesOkWith1000CalculatedCases)->Unit(benchmark::kMillisecond);

}  // namespace
