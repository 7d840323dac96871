// Latin hypercube samples in the unit cube, computed one sample at a time.
//
// Every dimension d has its own permutation of the N strata: sample i lies in stratum
// Stratum(i, d) of dimension d, so each of the N equal strata of every dimension holds
// exactly one sample. The permutations (a keyed Feistel network with cycle walking) and
// the positions inside the strata (a keyed hash) depend only on the seed, the count,
// the dimension and the index: any sample can be computed on its own, so the samples are
// the same whatever the number of threads or machines that compute them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

class LatinHypercube {
  public:
    LatinHypercube(std::uint64_t seed, std::uint64_t count);

    [[nodiscard]] std::uint64_t Count() const { return count_; }

    // The stratum (0 to Count() - 1) of sample `i` in dimension `d`.
    [[nodiscard]] std::uint64_t Stratum(std::uint64_t i, unsigned d) const;
    // The position of sample `i` in dimension `d`, in [0, 1): inside its stratum,
    // that is floor(Unit(i, d) * Count()) == Stratum(i, d).
    [[nodiscard]] double Unit(std::uint64_t i, unsigned d) const;

  private:
    [[nodiscard]] std::uint64_t Permute(std::uint64_t x, unsigned d) const;

    std::uint64_t seed_;
    std::uint64_t count_;
    unsigned halfBits_ = 1;  // each half of the Feistel block
};

// The stratum of `stratum` (of `count`) when [0, 1) is cut into `parts` equal parts:
// over all strata, each part is taken floor or ceil(count / parts) times. `count` is at
// most 2^40 and `parts` at most 2^20.
[[nodiscard]] std::uint64_t PartOfStratum(std::uint64_t stratum, std::uint64_t count,
                                          std::uint64_t parts);

}  // namespace engine
