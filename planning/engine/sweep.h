// Evaluation of every scenario x strategy pair of a planning state, on several threads.
//
// Pairs come in scenario-major collection order. A pair with a defined case (the first
// case of that scenario and strategy) is evaluated with the case's measure set; any
// other pair with the strategy's own set, as a new case of the pair would be. Every pair
// gets a fresh evaluator and its row its own slot, so the rows are the same, bit for bit,
// whatever the number of jobs; the planning state and the model values are only read.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <stop_token>
#include <vector>

#include "planning/data/case.h"
#include "planning/data/planning_objects.h"
#include "planning/engine/calculator.h"

namespace engine {

struct SweepRow {
    const planning::Scenario* scenario = nullptr;
    const planning::Strategy* strategy = nullptr;
    const planning::Case* definedCase = nullptr;  // null when the pair has no case
    const planning::WaterQualityMeasures* measures = nullptr;
    planning::CaseResults results{};
};

struct SweepOptions {
    unsigned jobs = 1;
    std::stop_token stop;
    // Called on the calling thread now and then with the pairs done so far.
    std::function<void(std::size_t done, std::size_t total)> tick;
    std::chrono::milliseconds tickInterval{100};
    // Called on the worker thread as soon as a row has its results (formatting the row
    // there spreads that work over the jobs too); it must touch only that row's data.
    std::function<void(std::size_t index, const SweepRow& row)> rowDone;
};

struct SweepOutcome {
    std::vector<SweepRow> rows;  // every pair, in order; results valid only when complete
    bool complete = false;       // false when stopped
};

// The pairs of the state, in order, without results.
[[nodiscard]] std::vector<SweepRow> SweepPairs(const planning::PlanningObjects& objects);

[[nodiscard]] SweepOutcome SweepAllPairs(const planning::PlanningObjects& objects,
                                         const Calculator& calculator, const SweepOptions& options);

}  // namespace engine
