// 100,000 cases explored from the window: "Explore futures" (330) over the predefined
// strategies (3 x 33,334 sampled futures, ranked by r4), from Run until the results are
// shown, on the jobs given (2 by default). Besides the time, the longest pause of the
// window's event loop during the run: the largest gap between two ticks of a 1 ms timer.
// Targets: under 2 s on 2 cores, no gap over 50 ms. Run it pinned to two cores:
//   taskset -c 0,1 build/bin/explore_window_bench --benchmark_repetitions=3
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <filesystem>

#include "planning/data/mca_section.h"
#include "planning/engine/calculator.h"
#include "planning/engine/model_values.h"
#include "planning/window/explore_dialog.h"

namespace {

struct NoMca : planning::McaSection {
    void Store(core::StreamWriter&) const override {}
    bool Parse(core::StreamReader&, const planning::PlanningObjects&) override { return true; }
    void CommitParsed() override {}
    void ResetToBuiltIn() override {}
};

constexpr double kSamples = 33334;  // x 3 strategies: 100,002 cases

void BM_ExploreFromWindow(benchmark::State& state) {
    planning::PlanningObjects objects;
    objects.BuildPredefined();
    NoMca mca;
    engine::ModelValues values;
    engine::Calculator calculator(
        values, objects,
        engine::HydrologyYearFiles::LoadFrom(std::filesystem::path(KAVRA_SOURCE_DIR) / "data"));
    objects.SetCalculator(&calculator);
    workbench::WorkbenchState ws{objects, mca, {}, values, calculator};
    workbench::ExploreDialog dialog(ws);
    dialog.show();
    dialog.WriteNumberField(workbench::ExploreDialog::kSamples, kSamples);
    dialog.WriteNumberField(workbench::ExploreDialog::kJobs, static_cast<double>(state.range(0)));
    double longestGap = 0;
    double cases = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QElapsedTimer sinceTick;
        QTimer ticks;
        ticks.setTimerType(Qt::PreciseTimer);
        ticks.setInterval(1);
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            longestGap = std::max(longestGap, static_cast<double>(sinceTick.nsecsElapsed()) / 1e6);
            sinceTick.start();
            if (!dialog.Running())
                loop.quit();
        });
        QElapsedTimer wall;
        wall.start();
        if (!dialog.Start()) {
            state.SkipWithError("the exploration did not start");
            return;
        }
        sinceTick.start();
        ticks.start();
        loop.exec();
        state.SetIterationTime(static_cast<double>(wall.nsecsElapsed()) / 1e9);
        if (!dialog.Outcome()) {
            state.SkipWithError("the exploration did not finish");
            return;
        }
        cases = static_cast<double>(dialog.Outcome()->part.samples *
                                    dialog.Outcome()->part.strategies.size());
    }
    state.counters["cases"] = cases;
    state.counters["longest_gap_ms"] = longestGap;
}
BENCHMARK(BM_ExploreFromWindow)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
