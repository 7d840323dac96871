// The robustness analyses of the MCA ranking on the predefined hierarchy (26 criteria)
// with 50 alternatives of varied classes. Target: the rank frequencies of 10,000
// samples in under 0.2 s on one core.
#include <benchmark/benchmark.h>

#include "planning/mca/rank_frequencies.h"
#include "planning/mca/ranking_problem.h"
#include "planning/mca/tie_values.h"

namespace {

// Builds the same problem on every call, with no random numbers, so timings of different runs
// compare.
mca::RankingProblem FiftyAlternatives() {
    mca::McaModel m = mca::McaModel::BuildDefaultModel();
    for (int k = 0; k < 50; ++k)
        m.AddAlternative("C" + std::to_string(k), "", "SC", "S" + std::to_string(k));
    // No value function is passed; the classes are written by hand below.
    m.PlaceAlternatives(nullptr);
    int criterion = 0;
    for (int i = 0; i < m.Nodes.Count(); ++i) {
        mca::HierarchyNode& c = *m.Nodes.At(i);
        if (c.Level != 3)
            continue;
        int k = 0;
        // The children of a level 3 node are its alternatives. The formula gives classes 1 to 5: k
        // = 2 under criterion 1 has 14 + 3 + 2 = 19, remainder 4, so class 5. Classes repeat every
        // five alternatives, so k = 0 and k = 5 agree under every criterion and ties do occur.
        for (mca::HierarchyNode* a = c.FirstChild; a; a = a->NextSibling, ++k)
            a->ClassIndex =
                static_cast<std::int16_t>(1 + (k * 7 + criterion * 3 + k * criterion) % 5);
        ++criterion;
    }
    return mca::RankingProblem::FromModel(m, mca::McaModel::InitialClassWeights());
}

void BM_RankFrequencies10000Samples(benchmark::State& state) {
    const mca::RankingProblem p = FiftyAlternatives();
    for (auto _ : state) {
        // The arguments are the same in each pass, and the problem is built before the loop, so
        // the sampling alone is timed.
        const mca::RankFrequencies f = mca::SampleRanks(p, 10'000, 0.2, 7);
        benchmark::DoNotOptimize(f.counts.data());
    }
}
BENCHMARK(BM_RankFrequencies10000Samples)->Unit(benchmark::kMillisecond);

void BM_TieValuesOfEveryWeight(benchmark::State& state) {
    const mca::RankingProblem p = FiftyAlternatives();
    for (auto _ : state)
        benchmark::DoNotOptimize(mca::TieValues(p, true));
}
BENCHMARK(BM_TieValuesOfEveryWeight)->Unit(benchmark::kMillisecond);

}  // namespace
