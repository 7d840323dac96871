#include "planning/engine/exploration/exploration_run.h"

#include <memory>

#include "common/core/sweep_runner.h"

namespace engine {

RankingRule RankByResult(std::size_t index, bool lowerIsBetter) {
    RankingRule rule;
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

    // What each worker keeps for itself: its tally and its buffers.
    struct Worker {
        explicit Worker(std::size_t n) : tally(n), results(n), scores(n), shown(n) {}
        ExplorationTally tally;
        std::vector<planning::CaseResults> results;
        std::vector<double> scores;
        std::vector<double> shown;
    };
    std::vector<std::unique_ptr<Worker>> workers;
    for (unsigned w = 0; w < jobs; ++w)
        workers.push_back(std::make_unique<Worker>(strategies));

    core::SweepRunOptions run;
    run.jobs = jobs;
    run.stop = options.stop;
    run.tickInterval = options.tickInterval;
    run.chunk = 4;
    if (options.tick)
        run.tick = [&](std::size_t done) { options.tick(done); };
    const std::size_t done = core::RunSweepOnWorkers(
        static_cast<std::size_t>(count),
        [&](std::size_t k, unsigned w) {
            Worker& worker = *workers[w];
            const std::uint64_t sample = setup.first + k;
            const SpacePoint point = PointOf(setup.space, cube, sample);
            planning::Scenario scenario("", "");
            ApplyPoint(scenario, point, objects.ScenarioParams());
            for (std::size_t j = 0; j < strategies; ++j) {
                const planning::Strategy* strategy = setup.strategies[j];
                worker.results[j] =
                    calculator.Evaluate(&scenario, strategy, strategy->WaterQuality());
                worker.tally.AddCase(j, worker.results[j]);
            }
            SampleCases cases;
            cases.sample = sample;
            cases.point = &point;
            cases.results = worker.results;
            SampleRanking ranking;
            if (setup.ranking) {
                for (std::size_t j = 0; j < strategies; ++j) {
                    const double v = setup.ranking->score(worker.results[j]);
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
                cases.scores = worker.shown;
                cases.ranks = ranking.rank;
            }
            if (options.sampleDone)
                options.sampleDone(cases);
        },
        run);
    outcome.complete = done == count;
    // Into the first worker's tally, so that no further copy of the sketches is made.
    outcome.tally = std::move(workers.front()->tally);
    for (std::size_t w = 1; w < workers.size(); ++w) {
        outcome.tally.Merge(workers[w]->tally);
        workers[w].reset();
    }
    return outcome;
}

}  // namespace engine
