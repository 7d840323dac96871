/*
 * Builds a row for each scenario and strategy pair, then has the calculator fill in the results in
 * batches spread over worker threads. SweepPairs fixes the row order and picks the case and
 * measures of a pair; SweepAllPairs derives a batch's rows from its number alone. The rows hold
 * pointers into the planning state, which must stay alive and unchanged while they are used. The
 * row vector is not resized once the sweep runs, so workers write their own elements without a
 * lock.
 */
#include "planning/engine/sweep.h"

#include <algorithm>
#include <array>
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
        // The range test does not depend on the locale, and bytes outside a to z, such as those of
        // UTF-8 sequences, pass through unchanged.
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
    // emplace keeps the first item of a folded name, while the counter still advances for a
    // duplicate, so later positions keep matching the collection order.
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
            // A case whose scenario or strategy is not in the collections belongs to no pair and
            // is passed over.
            if (si == scenarioAt.end() || ti == strategyAt.end())
                continue;
            // The table is laid out scenario by scenario: with 3 strategies, scenario 2 and
            // strategy 1 share slot 2 * 3 + 1 = 7. The loops below count pairs in the same order,
            // so their running index finds the same slot.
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
    // A worker takes kBatchCases pairs at a time and evaluates them side by side.
    const std::size_t batches = (rows.size() + kBatchCases - 1) / kBatchCases;
    run.chunk = 1;
    if (options.tick) {
        run.tick = [&](std::size_t done) {
            // Progress arrives in batches and is reported in pairs; the cap keeps a short last
            // batch from pushing it past the total.
            options.tick(std::min(rows.size(), done * kBatchCases), rows.size());
        };
    }
    const std::size_t batchesDone = core::RunSweep(
        batches,
        [&](std::size_t b) {
            const std::size_t first = b * kBatchCases;
            const std::size_t n = std::min(kBatchCases, rows.size() - first);
            // These arrays are local to the call, so batches running at the same time share no
            // buffers. Entries from n on stay unused in a short last batch.
            std::array<CaseRequest, kBatchCases> requests;
            std::array<planning::CaseResults, kBatchCases> results;
            for (std::size_t i = 0; i < n; ++i) {
                const SweepRow& row = rows[first + i];
                requests[i] = {row.scenario, row.strategy, row.measures};
            }
            calculator.EvaluateBatch({requests.data(), n}, {results.data(), n});
            for (std::size_t i = 0; i < n; ++i) {
                SweepRow& row = rows[first + i];
                row.results = results[i];
                if (options.rowDone)
                    options.rowDone(first + i, row);
            }
        },
        run);
    // The same cap applies here, so finishing the last batch gives exactly rows.size(). An empty
    // state counts as complete.
    const std::size_t done = std::min(rows.size(), batchesDone * kBatchCases);
    outcome.complete = done == rows.size();
    return outcome;
}

}  // namespace engine
