/*
 * Computes all scenario x strategy pairs in parallel. RunPairSweep first builds two vectors with
 * the same numbering, the inputs and the result rows with their names filled in, then lets the
 * workers fill in row i from pair i. Neither vector grows once the workers run, so no lock is
 * needed for the rows.
 */
#include "ecology/workbench/pair_sweep.h"

#include <chrono>

#include "common/cli/sweep_runner.h"

namespace biobench {
namespace {

constexpr std::size_t kBlock = 16;  // pairs a worker takes at a time
constexpr auto kTick = std::chrono::milliseconds(100);

struct Pair {
    const ecology::EcoScenario* scenario;
    const ecology::EcoStrategy* strategy;
};

// The detailed results are local and dropped on return; only the criteria and the flag stay in the
// row.
void Evaluate(const Pair& pair, const ecology::EcoComputation& computation, PairResult& out) {
    ecology::EcoCaseResults results;
    out.computed =
        ecology::ComputeEcoCase(*pair.scenario, *pair.strategy, computation, results, out.criteria);
}

}  // namespace

SweepOutcome RunPairSweep(const ecology::EcoDefinitions& definitions,
                          const ecology::EcoComputation& computation, unsigned jobs,
                          std::stop_token stop, const SweepProgress& progress) {
    SweepOutcome outcome;
    std::vector<Pair> pairs;
    const auto count = static_cast<std::size_t>(definitions.Scenarios().Count()) *
                       static_cast<std::size_t>(definitions.Strategies().Count());
    pairs.reserve(count);
    outcome.pairs.reserve(count);
    for (const ecology::EcoScenario& s : definitions.Scenarios().Items()) {
        for (const ecology::EcoStrategy& t : definitions.Strategies().Items()) {
            // The pair's number is scenario index x strategy count + strategy index: with 3
            // strategies, scenario 2 and strategy 1 (from 0) give 7.
            pairs.push_back({&s, &t});
            PairResult row;
            if (const ecology::EcoCase* c = definitions.FindCaseFor(s.Name(), t.Name()))
                row.caseName = c->Name();
            row.scenario = s.Name();
            row.strategy = t.Name();
            outcome.pairs.push_back(std::move(row));
        }
    }
    const std::size_t total = pairs.size();
    cli::SweepRunOptions run;
    run.jobs = jobs;
    run.stop = stop;
    run.tickInterval = kTick;
    run.chunk = kBlock;
    if (progress)
        run.tick = [&](std::size_t done) { progress(done, total); };
    const std::size_t done = cli::RunSweep(
        total, [&](std::size_t i) { Evaluate(pairs[i], computation, outcome.pairs[i]); }, run);
    // A stop request that comes after the last pair leaves the outcome complete.
    outcome.stopped = stop.stop_requested() && done < total;
    if (progress)
        progress(done, total);
    return outcome;
}

}  // namespace biobench
