// Where a strategy ranks first: boxes of scenario-variable ranges in which it does so
// densely, found by patient rule induction, and the trajectory of boxes on the way.
//
// Peeling starts from all samples. Each step considers every admissible peel: for an
// interval variable the samples below its low or above its high `peel` quantile of the
// box (5 %), for a level variable its lowest or its highest level left. A peel is
// admissible when the box keeps at least `minCoverage` of the first places and at least
// `minMass` of all samples. Of the admissible peels the step takes the one that gains
// the most density per sample removed, so that a whole level (a third of the box) wins
// only when it gains in proportion. Peeling ends when no peel is admissible.
//
// Of the peeled boxes the densest is chosen (the first, and so the largest, of equally
// dense ones); pasting then widens it again, one bound at a time: an interval bound by
// the nearest `paste` share of the box's samples outside it (1 %), a level bound by the
// next level. Each step takes the paste that leaves the densest box (of equally dense
// ones the one that adds the most first places), as long as the box gets denser.
// Pasting ends the trajectory and gives the chosen box.
//   coverage = first places in the box / all first places
//   density  = first places in the box / samples in the box
//   mass     = samples in the box / all samples
// A box's bounds are sample values and belong to the box.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "planning/engine/exploration/scenario_space.h"

namespace engine {

struct DiscoveryOptions {
    double peel = 0.05;
    double paste = 0.01;
    double minCoverage = 0.5;
    double minMass = 0.05;
};

enum class DiscoveryMove : std::uint8_t { kStart, kPeel, kPaste };

struct DiscoveryBox {
    std::uint64_t hits = 0;     // first places in all samples
    std::uint64_t boxHits = 0;  // first places in the box
    std::uint64_t samples = 0;  // samples in the box
    std::uint64_t allSamples = 0;
    double coverage = 0.0;
    double density = 0.0;
    double mass = 0.0;
    std::array<bool, kSpaceVariables> restricted{};  // narrower than the samples' range
    SpacePoint low{};                                // the box, for every variable
    SpacePoint high{};
    // How the box came from the one before it: the variable whose low (or high) bound moved.
    DiscoveryMove move = DiscoveryMove::kStart;
    std::size_t variable = 0;
    bool lowBound = true;

    [[nodiscard]] std::size_t RestrictedCount() const;
};

struct Discovery {
    // The whole space, each peel, then each paste of the chosen box.
    std::vector<DiscoveryBox> trajectory;
    std::size_t chosen = 0;

    [[nodiscard]] const DiscoveryBox& Chosen() const { return trajectory[chosen]; }
};

// The samples' points, sorted once along each variable (on `jobs` threads) for the
// discovery of every strategy. Keeps a reference to `points`.
class DiscoverySamples {
  public:
    DiscoverySamples(std::span<const SpacePoint> points, const ScenarioSpace& space,
                     unsigned jobs = 1);

    [[nodiscard]] std::span<const SpacePoint> Points() const { return points_; }
    [[nodiscard]] bool Levels(std::size_t variable) const { return levels_[variable]; }
    // The samples in ascending order of the variable (ties by sample).
    [[nodiscard]] const std::vector<std::uint32_t>& Order(std::size_t variable) const {
        return order_[variable];
    }

  private:
    std::span<const SpacePoint> points_;
    std::array<bool, kSpaceVariables> levels_{};
    std::array<std::vector<std::uint32_t>, kSpaceVariables> order_;
};

// `hit[i]` says whether the strategy ranks first at sample i. With no hit at all the
// trajectory is the whole space alone, of coverage and density 0.
[[nodiscard]] Discovery Discover(const DiscoverySamples& samples, std::span<const std::uint8_t> hit,
                                 const DiscoveryOptions& options = {});

// The chosen box of Discover.
[[nodiscard]] DiscoveryBox FindDiscoveryBox(std::span<const SpacePoint> points,
                                            std::span<const std::uint8_t> hit,
                                            const ScenarioSpace& space,
                                            const DiscoveryOptions& options = {});

}  // namespace engine
