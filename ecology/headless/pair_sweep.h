// Evaluation of every scenario x strategy pair of a set of definitions, on a pool of
// worker threads. Pairs are numbered scenario-major in collection order; each worker
// takes the next block of numbers and writes only its own result slots, so the results
// do not depend on the number of workers. A defined case for a pair is named in its
// row; its numbers are those of the pair, which is what computing the case gives.
#pragma once

#include <cstddef>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "ecology/model/eco_computation.h"
#include "ecology/model/eco_criteria.h"
#include "ecology/model/eco_definitions.h"

namespace biobench {

// Most pairs one sweep evaluates: the results are held in memory until complete.
inline constexpr std::size_t kMaxSweepPairs = 1'000'000;

struct PairResult {
    std::string caseName;  // the defined case of the pair, or empty
    std::string scenario;
    std::string strategy;
    ecology::EcoCriteria criteria{};
    bool computed = false;
};

struct SweepOutcome {
    std::vector<PairResult> pairs;  // complete only when !stopped
    bool stopped = false;
};

// Called on the calling thread about every `tick` while workers run, with pairs done
// and the total.
using SweepProgress = std::function<void(std::size_t done, std::size_t total)>;

// Runs the sweep with `jobs` workers (at least 1); the caller keeps the number of pairs
// within kMaxSweepPairs. `definitions` and the computation's
// constants must not change meanwhile. A stop request ends the sweep early.
SweepOutcome RunPairSweep(const ecology::EcoDefinitions& definitions,
                          const ecology::EcoComputation& computation, unsigned jobs,
                          std::stop_token stop, const SweepProgress& progress = {});

}  // namespace biobench
