// Placing and removing the alternative nodes of MCA steps 1 and 2: 300 alternatives under
// the 26 predefined criteria (7,800 nodes). Target: 20 ms each.
#include <benchmark/benchmark.h>

#include <string>

#include "planning/mca/mca_model.h"

namespace {

// Adds the alternatives but does not place their nodes, which is the step being timed. The counter
// keeps them distinct: C0 with S0, C1 with S1 and so on.
mca::McaModel WithAlternatives(int count) {
    mca::McaModel m = mca::McaModel::BuildDefaultModel();
    for (int k = 0; k < count; ++k)
        m.AddAlternative("C" + std::to_string(k), "", "SC", "S" + std::to_string(k));
    return m;
}

// The value depends on the code alone, so the timed placing includes no calculation of case
// results.
std::optional<double> Rough(std::string_view, std::string_view, int code) {
    return code * 1.0;
}

void BM_PlaceAlternatives(benchmark::State& state) {
    mca::McaModel m = WithAlternatives(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        m.PlaceAlternatives(Rough);
        benchmark::DoNotOptimize(m.Nodes.Count());
        state.PauseTiming();
        // Removed off the clock, so that each pass places into a model without alternative nodes.
        m.RemoveAlternativeNodes();
        state.ResumeTiming();
    }
    // For the argument 300 this reports 26 * 300 = 7,800 nodes.
    state.counters["nodes"] = static_cast<double>(26 * state.range(0));
}
BENCHMARK(BM_PlaceAlternatives)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_RemoveAlternativeNodes(benchmark::State& state) {
    mca::McaModel m = WithAlternatives(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The nodes must be back before each timed removal, and putting them back is not counted.
        state.PauseTiming();
        m.PlaceAlternatives(Rough);
        state.ResumeTiming();
        m.RemoveAlternativeNodes();
        benchmark::DoNotOptimize(m.Nodes.Count());
    }
}
BENCHMARK(BM_RemoveAlternativeNodes)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
