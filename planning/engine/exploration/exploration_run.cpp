#include "planning/engine/exploration/exploration_run.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "common/core/sweep_runner.h"

namespace engine {

RankingRule RankByResult(std::size_t index, bool lowerIsBetter) {
    RankingRule rule;
    // `index` is captured by value because the rule outlives this call; it must be valid for the
    // results it is later given.
    rule.score = [index](const planning::CaseResults& r) { return r[index]; };
    rule.lowerIsBetter = lowerIsBetter;
    return rule;
}

ExplorationOutcome RunExploration(const planning::PlanningObjects& objects,
                                  const Calculator& calculator, const ExplorationSetup& setup,
                                  const ExplorationOptions& options) {
    const std::size_t strategies = setup.strategies.size();
    const std::uint64_t count = setup.last - setup.first;
    const std::size_t words = WinnerWords(strategies);
    const LatinHypercube cube(setup.seed, setup.samples);
    const unsigned jobs = std::max(1u, options.jobs);

    ExplorationOutcome outcome;
    outcome.tally = ExplorationTally(strategies);
    if (setup.ranking)
        outcome.winners.assign(count * words, 0);

    // A worker takes kSamplesTogether samples at a time and evaluates all their cases as
    // one batch.
    constexpr std::size_t kSamplesTogether = 4;
    const std::size_t groups =
        static_cast<std::size_t>((count + kSamplesTogether - 1) / kSamplesTogether);

    // The results of a worker's cases wait for its tally in a block of `pending` samples
    // per strategy: each value's tally then takes many values at once, from its buckets
    // in the cache (the tallies of all the values of a strategy are too large to stay
    // there). The same values go into each tally in the same order, so the tally is the
    // one of adding every case at once.
    const std::size_t pending =
        std::max<std::size_t>(1, kTallyBlockCases / std::max<std::size_t>(1, strategies));

    // What each worker keeps for itself: its tally and its buffers.
    struct Worker {
        Worker(std::size_t n, std::size_t pendingSamples)
            : tally(n),
              requests(n * kSamplesTogether),
              results(n * kSamplesTogether),
              scores(n),
              shown(n),
              waiting(n * pendingSamples),
              capacity(pendingSamples) {}
        ExplorationTally tally;
        std::vector<CaseRequest> requests;
        std::vector<planning::CaseResults> results;
        std::vector<double> scores;
        std::vector<double> shown;
        // waiting[j * capacity + k]: strategy j in the k-th waiting sample.
        std::vector<planning::CaseResults> waiting;
        std::size_t capacity;
        std::size_t count = 0;

        void Wait(std::span<const planning::CaseResults> sampleResults) {
            for (std::size_t j = 0; j < sampleResults.size(); ++j)
                waiting[j * capacity + count] = sampleResults[j];
            if (++count == capacity)
                Tally();
        }
        void Tally() {
            for (std::size_t j = 0; j < tally.Strategies(); ++j)
                tally.AddCases(j, {waiting.data() + j * capacity, count});
            count = 0;
        }
    };
    std::vector<std::unique_ptr<Worker>> workers;
    for (unsigned w = 0; w < jobs; ++w)
        workers.push_back(std::make_unique<Worker>(strategies, pending));

    core::SweepRunOptions run;
    run.jobs = jobs;
    run.stop = options.stop;
    run.tickInterval = options.tickInterval;
    run.chunk = 1;
    if (options.tick) {
        run.tick = [&](std::size_t done) {
            options.tick(std::min<std::uint64_t>(count, done * kSamplesTogether));
        };
    }
    const std::size_t groupsDone = core::RunSweepOnWorkers(
        groups,
        [&](std::size_t g, unsigned w) {
            Worker& worker = *workers[w];
            const std::uint64_t firstK = static_cast<std::uint64_t>(g) * kSamplesTogether;
            const std::size_t samples =
                static_cast<std::size_t>(std::min<std::uint64_t>(kSamplesTogether, count - firstK));
            std::array<SpacePoint, kSamplesTogether> points;
            std::array<std::optional<planning::Scenario>, kSamplesTogether> scenarios;
            for (std::size_t s = 0; s < samples; ++s) {
                points[s] = PointOf(setup.space, cube, setup.first + firstK + s);
                planning::Scenario& scenario = scenarios[s].emplace("", "");
                ApplyPoint(scenario, points[s], objects.ScenarioParams());
                for (std::size_t j = 0; j < strategies; ++j) {
                    const planning::Strategy* strategy = setup.strategies[j];
                    worker.requests[s * strategies + j] = {&scenario, strategy,
                                                           strategy->WaterQuality()};
                }
            }
            const std::size_t cases = samples * strategies;
            calculator.EvaluateBatch({worker.requests.data(), cases},
                                     {worker.results.data(), cases});
            for (std::size_t s = 0; s < samples; ++s) {
                const std::uint64_t k = firstK + s;
                const std::span<const planning::CaseResults> results(
                    worker.results.data() + s * strategies, strategies);
                worker.Wait(results);
                SampleCases sampleCases;
                sampleCases.sample = setup.first + k;
                sampleCases.point = &points[s];
                sampleCases.results = results;
                SampleRanking ranking;
                if (setup.ranking) {
                    for (std::size_t j = 0; j < strategies; ++j) {
                        const double v = setup.ranking->score(results[j]);
                        worker.shown[j] = v;
                        worker.scores[j] = setup.ranking->lowerIsBetter ? -v : v;
                    }
                    ranking = RankScores(worker.scores);
                    worker.tally.AddRanking(worker.scores, worker.shown, ranking);
                    std::uint64_t* bits = outcome.winners.data() + k * words;
                    for (std::size_t j = 0; j < strategies; ++j) {
                        if (ranking.firsts > 0 && ranking.rank[j] == 1)
                            bits[j / 64] |= std::uint64_t{1} << (j % 64);
                    }
                    sampleCases.scores = worker.shown;
                    sampleCases.ranks = ranking.rank;
                }
                if (options.sampleDone)
                    options.sampleDone(sampleCases);
            }
        },
        run);
    for (const std::unique_ptr<Worker>& worker : workers)
        worker->Tally();
    const bool done = groupsDone == groups;
    outcome.complete = done;
    // Into the first worker's tally, so that no further copy of the sketches is made.
    outcome.tally = std::move(workers.front()->tally);
    for (std::size_t w = 1; w < workers.size(); ++w) {
        outcome.tally.Merge(workers[w]->tally);
        workers[w].reset();
    }
    return outcome;
}

}  // namespace engine
