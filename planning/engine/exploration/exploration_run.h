// Evaluates strategies over sampled futures: for every sample of a range of the Latin
// hypercube, the scenario of its point and every chosen strategy with that strategy's
// own measure set, on a pool of worker threads. Nothing per case is kept: each case goes
// into the worker's tally (and, when asked, to a callback), and only the set of
// strategies that rank first is kept per sample (for the discovery of where they do).
//
// The tallies are exact and merge in any order (exploration_tally.h), the samples depend
// only on the seed (latin_hypercube.h) and each sample's winners have their own slot, so
// the outcome is the same, bit for bit, whatever the number of jobs.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "planning/data/case.h"
#include "planning/data/planning_objects.h"
#include "planning/data/strategy.h"
#include "planning/engine/calculator.h"
#include "planning/engine/exploration/exploration_tally.h"
#include "planning/engine/exploration/scenario_space.h"

namespace engine {

// How the strategies of a sample are ranked: by a score of their results.
struct RankingRule {
    std::function<double(const planning::CaseResults&)> score;
    bool lowerIsBetter = false;
};

// One result value as the score, highest (or lowest) first.
[[nodiscard]] RankingRule RankByResult(std::size_t index, bool lowerIsBetter);

struct ExplorationSetup {
    std::vector<const planning::Strategy*> strategies;
    ScenarioSpace space;
    std::uint64_t seed = 0;
    std::uint64_t samples = 0;
    // The part of the samples this run evaluates: [first, last).
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    std::optional<RankingRule> ranking;
};

// One evaluated sample, for a caller that streams cases (on the worker thread; it must
// touch only that sample's data).
struct SampleCases {
    std::uint64_t sample = 0;
    const SpacePoint* point = nullptr;
    std::span<const planning::CaseResults> results;  // by strategy
    std::span<const double> scores;                  // as shown; empty without a ranking
    std::span<const std::uint32_t> ranks;            // empty without a ranking
};

struct ExplorationOptions {
    unsigned jobs = 1;
    std::stop_token stop;
    // Called on the calling thread now and then with the samples done so far.
    std::function<void(std::uint64_t done)> tick;
    std::chrono::milliseconds tickInterval{100};
    std::function<void(const SampleCases&)> sampleDone;
};

// The strategies that rank first in each sample: a bit per strategy, WinnerWords words
// per sample.
[[nodiscard]] inline std::size_t WinnerWords(std::size_t strategies) {
    return (strategies + 63) / 64;
}

// A worker's cases go into its tally in blocks of about this many (as many samples as
// make up so many cases with all the strategies, at least one).
inline constexpr std::size_t kTallyBlockCases = 16384;

struct ExplorationOutcome {
    ExplorationTally tally;
    std::vector<std::uint64_t> winners;  // (last - first) x WinnerWords; empty unranked
    bool complete = false;
};

[[nodiscard]] ExplorationOutcome RunExploration(const planning::PlanningObjects& objects,
                                                const Calculator& calculator,
                                                const ExplorationSetup& setup,
                                                const ExplorationOptions& options);

}  // namespace engine
