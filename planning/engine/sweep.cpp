#include "planning/engine/sweep.h"

#include <string>
#include <unordered_map>

#include "common/cli/sweep_runner.h"

namespace engine {
namespace {

// The key of a scenario/strategy name pair under the collections' name comparison (ASCII
// letters fold to upper case), led by the scenario name's length so that no two pairs
// share a key.
std::string PairKey(std::string_view scenario, std::string_view strategy) {
    std::string key = std::to_string(scenario.size());
    key.push_back(':');
    auto fold = [&key](std::string_view name) {
        for (const char c : name)
            key.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c);
    };
    fold(scenario);
    fold(strategy);
    return key;
}

}  // namespace

std::vector<SweepRow> SweepPairs(const planning::PlanningObjects& objects) {
    std::vector<SweepRow> rows;
    rows.reserve(static_cast<std::size_t>(objects.Scenarios().Count()) *
                 static_cast<std::size_t>(objects.Strategies().Count()));
    // FindCaseFor for every pair, in one pass over the cases: the first case of a pair in
    // collection order wins.
    std::unordered_map<std::string, const planning::Case*> firstCase;
    for (const planning::Case& c : objects.Cases().Items()) {
        firstCase.emplace(PairKey(c.ScenarioName(), c.StrategyName()), &c);
    }
    for (const planning::Scenario& scenario : objects.Scenarios().Items()) {
        for (const planning::Strategy& strategy : objects.Strategies().Items()) {
            SweepRow row;
            row.scenario = &scenario;
            row.strategy = &strategy;
            const auto found = firstCase.find(PairKey(scenario.Name(), strategy.Name()));
            row.definedCase = found != firstCase.end() ? found->second : nullptr;
            row.measures =
                row.definedCase != nullptr ? row.definedCase->Measures() : strategy.WaterQuality();
            rows.push_back(row);
        }
    }
    return rows;
}

SweepOutcome SweepAllPairs(const planning::PlanningObjects& objects, const Calculator& calculator,
                           const SweepOptions& options) {
    SweepOutcome outcome;
    outcome.rows = SweepPairs(objects);
    std::vector<SweepRow>& rows = outcome.rows;
    cli::SweepRunOptions run;
    run.jobs = options.jobs;
    run.stop = options.stop;
    run.tickInterval = options.tickInterval;
    if (options.tick) {
        run.tick = [&](std::size_t done) { options.tick(done, rows.size()); };
    }
    const std::size_t done = cli::RunSweep(
        rows.size(),
        [&](std::size_t i) {
            SweepRow& row = rows[i];
            row.results = calculator.Evaluate(row.scenario, row.strategy, row.measures);
            if (options.rowDone)
                options.rowDone(i, row);
        },
        run);
    outcome.complete = done == rows.size();
    return outcome;
}

}  // namespace engine
