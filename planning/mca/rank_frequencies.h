// How often each alternative takes each rank when all weights wobble a little. In each
// of N samples every stored weight w becomes w (1 + p (2u - 1)), u drawn from SplitMix64
// seeded with S in the order objectives, the criteria of each objective in hierarchy
// order, classes 1 to 5; each group is then divided by its sum (as saving the weights
// does), and the alternatives are scored and ranked as the ranking step does (equal
// scores share a rank). The draws and the arithmetic are fixed, so a seed gives the same
// counts on any machine.
#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <vector>

#include "planning/mca/ranking_problem.h"

namespace mca {

class SplitMix64 {
  public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // In [0, 1): the top 53 bits of the next number, times 2^-53.
    double NextUnit();

  private:
    std::uint64_t state_;
};

struct RankFrequencies {
    int samples = 0;
    int alternatives = 0;
    bool stopped = false;  // the sampling was stopped before `samples` were drawn
    // How often alternative k took rank r (1-based) at k * alternatives + r - 1.
    std::vector<int> counts;

    [[nodiscard]] int Count(int alternative, int rank) const {
        return counts[static_cast<std::size_t>(alternative * alternatives + rank - 1)];
    }
};

inline constexpr int kLargestSampleCount = 1'000'000;
inline constexpr double kLargestSpread = 0.9;

// Called now and then with the number of samples done.
using SampleProgress = std::function<void(int done)>;

// `samples` 0 to kLargestSampleCount, `spread` 0 to kLargestSpread. A stop request (looked
// at as often as the progress is told) ends the sampling early: the frequencies then count
// the samples drawn so far and `stopped` is set.
[[nodiscard]] RankFrequencies SampleRanks(const RankingProblem& p, int samples, double spread,
                                          std::uint64_t seed,
                                          const SampleProgress& progress = nullptr,
                                          std::stop_token stop = {});

}  // namespace mca
