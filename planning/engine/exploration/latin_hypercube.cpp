#include "planning/engine/exploration/latin_hypercube.h"

#include <cmath>

namespace engine {
namespace {

std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

constexpr int kRounds = 4;

}  // namespace

LatinHypercube::LatinHypercube(std::uint64_t seed, std::uint64_t count)
    : seed_(Mix(seed)), count_(count) {
    while (halfBits_ < 32 && (std::uint64_t{1} << (2 * halfBits_)) < count_)
        ++halfBits_;
}

// One keyed permutation of [0, 4^halfBits): a balanced Feistel network.
std::uint64_t LatinHypercube::Permute(std::uint64_t x, unsigned d) const {
    const std::uint64_t mask = (std::uint64_t{1} << halfBits_) - 1;
    std::uint64_t left = x >> halfBits_;
    std::uint64_t right = x & mask;
    for (int r = 0; r < kRounds; ++r) {
        const std::uint64_t key = Mix(seed_ ^ Mix((std::uint64_t{d} << 8) | unsigned(r)));
        const std::uint64_t next = left ^ (Mix(right ^ key) & mask);
        left = right;
        right = next;
    }
    return (left << halfBits_) | right;
}

std::uint64_t LatinHypercube::Stratum(std::uint64_t i, unsigned d) const {
    // Cycle walking: the permutation of the larger block, applied until the value falls
    // inside [0, count); the block is less than four times the count, so few steps.
    std::uint64_t x = Permute(i, d);
    while (x >= count_)
        x = Permute(x, d);
    return x;
}

double LatinHypercube::Unit(std::uint64_t i, unsigned d) const {
    const std::uint64_t s = Stratum(i, d);
    const std::uint64_t bits = Mix(seed_ ^ Mix(i * 0xD1342543DE82EF95ull + d + 0x100));
    const double jitter = static_cast<double>(bits >> 11) * 0x1.0p-53;
    const double n = static_cast<double>(count_);
    double x = (static_cast<double>(s) + jitter) / n;
    // Rounding may carry a position over its stratum's edge; it is put back inside.
    while (x > 0.0 && std::floor(x * n) > static_cast<double>(s))
        x = std::nextafter(x, 0.0);
    while (std::floor(x * n) < static_cast<double>(s))
        x = std::nextafter(x, 1.0);
    return x;
}

std::uint64_t PartOfStratum(std::uint64_t stratum, std::uint64_t count, std::uint64_t parts) {
    if (count == 0 || parts == 0)
        return 0;
    // Bounded counts: the product cannot overflow.
    return stratum * parts / count;
}

}  // namespace engine
