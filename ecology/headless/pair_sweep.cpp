/*
 * Lays out one result row and one pair of pointers for each scenario and strategy, then lets the
 * workers fill in the numbers by index. All names are set on the calling thread beforehand, so a
 * worker touches just the criteria and the computed flag of its own row. Stop requests are looked
 * for during the layout as well as in the sweep, and progress is reported in both.
 */
#include "ecology/headless/pair_sweep.h"

#include <chrono>
#include <map>
#include <string_view>
#include <utility>

#include "common/core/named_object.h"
#include "common/core/sweep_runner.h"

namespace biobench {
namespace {

constexpr std::size_t kBlock = 16;  // pairs a worker takes at a time
constexpr auto kTick = std::chrono::milliseconds(100);
constexpr std::size_t kLayoutPoll = 4096;  // pairs laid out between looks at a stop

using NamePair = std::pair<std::string_view, std::string_view>;

struct Pair {
    const ecology::EcoScenario* scenario;
    const ecology::EcoStrategy* strategy;
};

// The detailed results live only for this call; the row keeps the criteria and the flag, which
// holds down the memory of a large sweep.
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
    // The defined case of each pair, found once by name: the first case of the
    // collection for its scenario and strategy, as FindCaseFor finds it.
    const auto byNames = [](const NamePair& a, const NamePair& b) {
        // The strategy decides only when the scenarios compare equal. Using CompareNames for both
        // parts gives names it treats as equal the same key.
        const int first = core::CompareNames(a.first, b.first);
        return first != 0 ? first < 0 : core::CompareNames(a.second, b.second) < 0;
    };
    // Holds views and not copies, so the names must stay in place while the map is in use.
    std::map<NamePair, std::string_view, decltype(byNames)> caseOf(byNames);
    // try_emplace leaves an existing entry alone, which is what makes the first of several cases
    // for a pair win.
    for (const ecology::EcoCase& c : definitions.Cases().Items())
        caseOf.try_emplace(NamePair(c.ScenarioName(), c.StrategyName()), c.Name());
    for (const ecology::EcoScenario& s : definitions.Scenarios().Items()) {
        for (const ecology::EcoStrategy& t : definitions.Strategies().Items()) {
            // A Ctrl-C while the rows are laid out is seen as one during the sweep is.
            if (pairs.size() % kLayoutPoll == 0) {
                // Reached at 0, 4096, 8192 and so on, so a stop asked for beforehand is seen
                // before the first row.
                if (progress)
                    progress(0, count);
                if (stop.stop_requested()) {
                    outcome.stopped = true;
                    return outcome;
                }
            }
            pairs.push_back({&s, &t});
            PairResult row;
            if (const auto c = caseOf.find(NamePair(s.Name(), t.Name())); c != caseOf.end())
                row.caseName = c->second;
            row.scenario = s.Name();
            row.strategy = t.Name();
            outcome.pairs.push_back(std::move(row));
        }
    }
    // Both vectors have their final size now. Growing them later would move the slots the workers
    // write to.
    const std::size_t total = pairs.size();
    core::SweepRunOptions run;
    run.jobs = jobs;
    run.stop = stop;
    run.tickInterval = kTick;
    run.chunk = kBlock;
    if (progress)
        run.tick = [&](std::size_t done) { progress(done, total); };
    const std::size_t done = core::RunSweep(
        total, [&](std::size_t i) { Evaluate(pairs[i], computation, outcome.pairs[i]); }, run);
    // A stop that comes after the last pair does not spoil the outcome: of 40 pairs, 40 done
    // counts as complete, 32 done as stopped.
    outcome.stopped = stop.stop_requested() && done < total;
    // The last tick may have come before the final blocks were finished, so the closing count is
    // reported once more.
    if (progress)
        progress(done, total);
    return outcome;
}

}  // namespace biobench
