#include "planning/engine/sweep.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "common/core/sweep_runner.h"

namespace engine {
namespace {

// A name as the collections compare it (ASCII letters fold to upper case).
std::string Folded(std::string_view name) {
    std::string key(name);
    for (char& c : key) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    }
    return key;
}

// The position of every item of a collection under its folded name.
template <typename Items>
std::unordered_map<std::string, std::size_t> PositionsByName(const Items& items) {
    std::unordered_map<std::string, std::size_t> positions;
    std::size_t i = 0;
    for (const auto& item : items)
        positions.emplace(Folded(item.Name()), i++);
    return positions;
}

}  // namespace

std::vector<SweepRow> SweepPairs(const planning::PlanningObjects& objects) {
    std::vector<SweepRow> rows;
    rows.reserve(static_cast<std::size_t>(objects.Scenarios().Count()) *
                 static_cast<std::size_t>(objects.Strategies().Count()));
    // FindCaseFor for every pair, in one pass over the cases: the first case of a pair in
    // collection order wins. The names are looked up once per case, not once per pair.
    const std::size_t strategies = static_cast<std::size_t>(objects.Strategies().Count());
    std::vector<const planning::Case*> firstCase(
        static_cast<std::size_t>(objects.Scenarios().Count()) * strategies, nullptr);
    {
        const auto scenarioAt = PositionsByName(objects.Scenarios().Items());
        const auto strategyAt = PositionsByName(objects.Strategies().Items());
        for (const planning::Case& c : objects.Cases().Items()) {
            const auto si = scenarioAt.find(Folded(c.ScenarioName()));
            const auto ti = strategyAt.find(Folded(c.StrategyName()));
            if (si == scenarioAt.end() || ti == strategyAt.end())
                continue;
            const planning::Case*& slot = firstCase[si->second * strategies + ti->second];
            if (slot == nullptr)
                slot = &c;
        }
    }
    std::size_t pair = 0;
    for (const planning::Scenario& scenario : objects.Scenarios().Items()) {
        for (const planning::Strategy& strategy : objects.Strategies().Items()) {
            SweepRow row;
            row.scenario = &scenario;
            row.strategy = &strategy;
            row.definedCase = firstCase[pair++];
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
    core::SweepRunOptions run;
    run.jobs = options.jobs;
    run.stop = options.stop;
    run.tickInterval = options.tickInterval;
    if (options.tick) {
        run.tick = [&](std::size_t done) { options.tick(done, rows.size()); };
    }
    const std::size_t done = core::RunSweep(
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
