// The RAM demonstration of ("SCENHIGH", "STRATCOM"): opening dialog 1500 (it opens at
// step 6, target 0.2 s), "RAM results" with the four charts of step 3 (target 0.2 s) and
// the whole --ram-demo output of the pair, its 54 pictures included (target 2 s).
#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>

#include "common/charts/ui/chart_server.h"
#include "ecology/results/case_pair.h"
#include "ecology/results/ram_demo_dialog.h"
#include "ecology/results/ram_demo_mode.h"
#include "ecology/results/ram_results_dialog.h"
#include "ecology/results/ram_steps.h"
#include "tests/ecology/results/eco_results_fixture.h"

namespace {

// Times the RAM dialogs and the written demonstration on one pair of cases, analysed and base.
// Each benchmark keeps an outcome from its loop (map loaded, charts made, status) and checks it
// afterwards, so a last pass that went wrong is reported as an error and not as a timing.
struct Pair {
    // Declared before pair, whose initialiser reads the definitions, scenario and strategy from
    // it.
    ecoresults::testing::PredefinedSet f;
    ecoresults::CasePair pair{f.definitions, f.Scenario("SCENHIGH"), f.Strategy("STRATCOM")};
};

void BM_RamDemoOpensAtStepSix(benchmark::State& state) {
    Pair p;
    // Shared by all passes, so the check after the loop sees the step as the last dialog left it.
    ecoresults::RamViewState views;
    const std::filesystem::path maps = std::filesystem::path(KAVRA_SOURCE_DIR) / "data";
    bool loaded = false;
    for (auto _ : state) {
        ecoresults::RamDemoDialog d(p.pair.Analysed(), p.pair.Base(), views, nullptr, maps);
        loaded = d.Map()->MapsLoaded();
    }
    if (!loaded || views.RamStep != ecoresults::kStepBay)
        state.SkipWithError("the dialog did not open at step 6 with its map");
}
BENCHMARK(BM_RamDemoOpensAtStepSix)->Unit(benchmark::kMillisecond);

// The chart server is requested before the loop, which keeps its start-up out of the timings.
void BM_RamResultsWithFourCharts(benchmark::State& state) {
    Pair p;
    (void)charts::EnsureChartServer(nullptr);
    ecoresults::RamViewState views;
    views.RamStep = ecoresults::kStepIntegrated;
    std::size_t made = 0;
    for (auto _ : state) {
        ecoresults::RamResultsDialog d(p.pair.Analysed(), p.pair.Base(), views);
        d.show();
        // Handles the pending show and paint events inside the timed pass; show() alone may leave
        // them queued.
        QCoreApplication::processEvents();
        made = d.Charts().size();
    }
    if (made != 4)
        state.SkipWithError("step 3 should give four charts");
}
BENCHMARK(BM_RamResultsWithFourCharts)->Unit(benchmark::kMillisecond);

void BM_RamDemoOutputOfAPair(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "ram_demo_bench";
    int status = -1;
    for (auto _ : state) {
        // Built inside the loop, so its construction is part of the measured time.
        Pair p;
        std::vector<std::string> messages;
        status = ecoresults::WriteRamDemo(dir.string(), p.pair, messages);
    }
    // Runs after the loop, so the clean-up is not timed; later passes write into the directory the
    // earlier ones filled.
    std::filesystem::remove_all(dir);
    if (status != 0)
        state.SkipWithError("the demonstration was not written");
}
BENCHMARK(BM_RamDemoOutputOfAPair)->Unit(benchmark::kMillisecond);

}  // namespace
