#include "planning/engine/sweep.h"

#include "planning/engine/sweep_runner.h"

namespace engine {

std::vector<SweepRow> SweepPairs(const planning::PlanningObjects& objects) {
    std::vector<SweepRow> rows;
    rows.reserve(static_cast<std::size_t>(objects.Scenarios().Count()) *
                 static_cast<std::size_t>(objects.Strategies().Count()));
    for (const planning::Scenario& scenario : objects.Scenarios().Items()) {
        for (const planning::Strategy& strategy : objects.Strategies().Items()) {
            SweepRow row;
            row.scenario = &scenario;
            row.strategy = &strategy;
            row.definedCase = objects.FindCaseFor(scenario.Name(), strategy.Name());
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
    SweepRunOptions run;
    run.jobs = options.jobs;
    run.stop = options.stop;
    run.tickInterval = options.tickInterval;
    if (options.tick) {
        run.tick = [&](std::size_t done) { options.tick(done, rows.size()); };
    }
    const std::size_t done = RunSweep(
        rows.size(),
        [&](std::size_t i) {
            SweepRow& row = rows[i];
            row.results = calculator.Evaluate(row.scenario, row.strategy, row.measures);
        },
        run);
    outcome.complete = done == rows.size();
    return outcome;
}

}  // namespace engine
