// Computing one ecology case (all five stages, with the built RAM library), and a sweep
// of every scenario x strategy pair of generated definitions on 1, 2 and 4 workers.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/built_ram_library.h"
#include "ecology/headless/pair_sweep.h"
#include "ecology/model/eco_computation.h"
#include "ecology/model/eco_definitions.h"

namespace {

// Times the ecology model at two scales: one predefined case computed repeatedly, and a sweep over
// the definitions that Generated builds. Both benchmarks return early when RamLibraryOrSkip fails,
// since their EcoComputation takes the library's function. Constants, computation and definitions
// are set up before the loop, outside the timing.
void BM_ComputeEcoCase(benchmark::State& state) {
    if (!bench::RamLibraryOrSkip(state))
        return;
    const ecology::EcoModelConstants model;
    const ecology::RamConstants ram;
    const ecology::EcoComputation computation(model, ram, bench::BuiltRamLibrary().Function());
    ecology::EcoDefinitions d;
    d.CreatePredefinedSet();
    // Relies on the predefined set containing HIGHCOM, so the set must be created first.
    ecology::EcoCase& c = *d.FindCase("HIGHCOM");
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.Compute(computation));
        benchmark::DoNotOptimize(c.Criteria().data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComputeEcoCase);

// Values grow with the index, so no two scenarios or strategies are alike: scenario 99 gets
// economy 0.0495 and sea level rise 0.99.
ecology::EcoDefinitions Generated(int scenarios, int strategies) {
    ecology::EcoDefinitions d;
    for (int i = 0; i < scenarios; ++i) {
        auto s = std::make_unique<ecology::EcoScenario>("S" + std::to_string(i), "");
        s->SetEconomy(0.0005 * i);
        s->SetSeaLevelRise(0.01 * i);
        (void)d.AddScenario(s);
    }
    for (int i = 0; i < strategies; ++i) {
        auto t = std::make_unique<ecology::EcoStrategy>("T" + std::to_string(i), "");
        t->SetMeasure(ecology::kFishingSeason, true, 200 + i);
        t->SetMeasure(ecology::kReduceIndustrialDischarge, true, 0.005 * i);
        // Measures 12, 13 and 14 take turns: i = 4 gives 12 + 1 = 13.
        t->SetMeasure(12 + i % 3, true, 1);
        (void)d.AddStrategy(t);
    }
    return d;
}

// 100 x 100 pairs; the argument is the number of workers.
void BM_PairSweep(benchmark::State& state) {
    if (!bench::RamLibraryOrSkip(state))
        return;
    const ecology::EcoModelConstants model;
    const ecology::RamConstants ram;
    const ecology::EcoComputation computation(model, ram, bench::BuiltRamLibrary().Function());
    const ecology::EcoDefinitions d = Generated(100, 100);
    for (auto _ : state) {
        auto outcome =
            biobench::RunPairSweep(d, computation, static_cast<unsigned>(state.range(0)), {});
        benchmark::DoNotOptimize(outcome.pairs.data());
    }
    // The factors must match the sizes passed to Generated, here 10,000 pairs per iteration.
    state.SetItemsProcessed(state.iterations() * 100 * 100);
}
// Wall time is the measure because the main thread's CPU time would miss work done on other
// threads.
BENCHMARK(BM_PairSweep)->Arg(1)->Arg(2)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
