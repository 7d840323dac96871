/*
 * Searches greedily for a box of variable ranges in which one strategy ranks first densely.
 * DiscoverySamples sorts the samples along each variable; Discover starts from the box of all
 * samples, has Peel append ever smaller boxes, picks the densest and has Paste widen that one
 * again. Both steps describe a candidate as a Move and update the box from the move's counts
 * instead of counting afresh. Those counts must therefore match the closed bounds exactly, which
 * is why tied values enter or leave together.
 */
#include "planning/engine/exploration/discovery.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "common/core/sweep_runner.h"

namespace engine {
namespace {

// A peel or a paste: the bound of one variable moved to `bound`, `count` samples (of
// which `hits` first places) leaving or joining the box.
struct Move {
    std::size_t variable = 0;
    bool lowBound = true;
    double bound = 0.0;
    std::uint64_t count = 0;
    std::uint64_t hits = 0;
};

// An empty denominator gives 0 and not NaN, so densities can still be compared when there are no
// samples or no first places.
double Ratio(std::uint64_t a, std::uint64_t b) {
    return b == 0 ? 0.0 : static_cast<double>(a) / static_cast<double>(b);
}

// Has to run after every change of counts or bounds, since the next step reads box.density.
void SetFigures(DiscoveryBox& box, const SpacePoint& fullLow, const SpacePoint& fullHigh) {
    box.coverage = Ratio(box.boxHits, box.hits);
    box.density = Ratio(box.boxHits, box.samples);
    box.mass = Ratio(box.samples, box.allSamples);
    for (std::size_t v = 0; v < kSpaceVariables; ++v)
        box.restricted[v] = box.low[v] > fullLow[v] || box.high[v] < fullHigh[v];
}

// The peel of one end of a variable over the box's samples in ascending order (`live`):
// nullopt when that end cannot be peeled.
std::optional<Move> PeelOf(std::size_t v, bool fromBelow, bool levels,
                           const std::vector<std::uint32_t>& live,
                           std::span<const SpacePoint> points, std::span<const std::uint8_t> hit,
                           double peel) {
    const std::size_t n = live.size();
    // With a single sample the clamp below would get an upper limit under its lower one.
    if (n < 2)
        return std::nullopt;
    // The samples at the k-th place from the chosen end, counted inward.
    const auto x = [&](std::size_t k) { return points[live[fromBelow ? k : n - 1 - k]][v]; };
    std::size_t removed = 0;
    if (levels) {
        // The whole end level.
        while (removed < n && x(removed) == x(0))
            ++removed;
    } else {
        // Every sample short of the value at the peel's quantile; the samples at that value
        // stay, so that the bound is a value of the box.
        removed = static_cast<std::size_t>(
            std::clamp(std::ceil(peel * static_cast<double>(n)), 1.0, static_cast<double>(n - 1)));
        // Steps back over ties. With 50 samples and a peel of 0.05, ceil(2.5) is 3, so places 0 to
        // 2 would go; if places 2 and 3 hold the same value, only 2 samples go and that value
        // becomes the bound.
        while (removed > 0 && x(removed - 1) == x(removed))
            --removed;
    }
    // Zero means that the tie reaches the end of the range, n that a single level is left: neither
    // gives a smaller box that still holds samples.
    if (removed == 0 || removed == n)
        return std::nullopt;
    Move m{v, fromBelow, x(removed), removed, 0};
    // Adds the flags themselves, so they must be 0 or 1 to agree with Discover, which counts the
    // nonzero ones.
    for (std::size_t k = 0; k < removed; ++k)
        m.hits += hit[live[fromBelow ? k : n - 1 - k]];
    return m;
}

// The peeling trajectory from `start` (the whole space), appended to `trajectory`.
void Peel(const DiscoverySamples& samples, std::span<const std::uint8_t> hit,
          const DiscoveryOptions& options, const SpacePoint& fullLow, const SpacePoint& fullHigh,
          std::vector<DiscoveryBox>& trajectory) {
    const std::span<const SpacePoint> points = samples.Points();
    std::array<std::vector<std::uint32_t>, kSpaceVariables> live;
    for (std::size_t v = 0; v < kSpaceVariables; ++v)
        live[v] = samples.Order(v);
    std::vector<std::uint8_t> inside(points.size(), 1);
    // A copy, because push_back may move the trajectory's storage.
    DiscoveryBox box = trajectory.back();
    for (;;) {
        std::optional<Move> best;
        // A peel that lowers the density is still taken when no better one is admissible, as it
        // may open the way to a denser box; Discover chooses among all of them later.
        double bestGain = -std::numeric_limits<double>::infinity();
        for (std::size_t v = 0; v < kSpaceVariables; ++v) {
            for (const bool fromBelow : {true, false}) {
                const auto m =
                    PeelOf(v, fromBelow, samples.Levels(v), live[v], points, hit, options.peel);
                if (!m)
                    continue;
                const std::uint64_t left = box.samples - m->count;
                const std::uint64_t leftHits = box.boxHits - m->hits;
                if (Ratio(leftHits, box.hits) < options.minCoverage ||
                    Ratio(left, box.allSamples) < options.minMass) {
                    continue;
                }
                // From 1000 samples with 100 first places, removing 50 samples without any gives
                // 100/950, a gain of 0.0053 / 50 or about 1.1e-4. Removing 333 samples with 20
                // gives 80/667, a gain of 0.0199 / 333 or about 6e-5, so the small peel wins
                // although the other box is denser.
                const double gain =
                    (Ratio(leftHits, left) - box.density) / static_cast<double>(m->count);
                if (gain > bestGain) {
                    bestGain = gain;
                    best = m;
                }
            }
        }
        // Reached at the latest with one sample left, since each round removes at least one.
        if (!best)
            return;
        const std::size_t v = best->variable;
        // All samples are marked before any list shrinks, because `from` is itself one of those
        // lists.
        const std::vector<std::uint32_t>& from = live[v];
        for (std::size_t k = 0; k < best->count; ++k)
            inside[from[best->lowBound ? k : from.size() - 1 - k]] = 0;
        // Erasing keeps the order of the rest, so the lists stay sorted.
        for (std::vector<std::uint32_t>& l : live)
            std::erase_if(l, [&](std::uint32_t i) { return inside[i] == 0; });
        (best->lowBound ? box.low[v] : box.high[v]) = best->bound;
        box.samples -= best->count;
        box.boxHits -= best->hits;
        box.move = DiscoveryMove::kPeel;
        box.variable = v;
        box.lowBound = best->lowBound;
        SetFigures(box, fullLow, fullHigh);
        trajectory.push_back(box);
    }
}

// The pastes of the chosen box, appended to `trajectory`.
void Paste(const DiscoverySamples& samples, std::span<const std::uint8_t> hit,
           const DiscoveryOptions& options, const SpacePoint& fullLow, const SpacePoint& fullHigh,
           std::vector<DiscoveryBox>& trajectory, std::size_t chosen) {
    const std::span<const SpacePoint> points = samples.Points();
    DiscoveryBox box = trajectory[chosen];
    // The samples outside the box by one bound only, per variable and side.
    std::array<std::array<std::vector<std::uint32_t>, 2>, kSpaceVariables> near;
    for (;;) {
        // Rebuilt each round: a moved bound can bring a sample from two bounds outside to one.
        for (auto& sides : near) {
            for (auto& list : sides)
                list.clear();
        }
        for (std::uint32_t i = 0; i < points.size(); ++i) {
            const SpacePoint& p = points[i];
            int outside = 0;
            std::size_t at = 0;
            bool below = false;
            // A sample outside by two variables cannot enter through one moved bound, so the scan
            // stops there and leaves it out.
            for (std::size_t v = 0; v < kSpaceVariables && outside < 2; ++v) {
                if (p[v] < box.low[v] || p[v] > box.high[v]) {
                    ++outside;
                    at = v;
                    below = p[v] < box.low[v];
                }
            }
            if (outside == 1)
                near[at][below ? 0 : 1].push_back(i);
        }
        std::optional<Move> best;
        // Lower than any density, so the first candidate sets `best` before the tie test reads it.
        double bestDensity = -1.0;
        for (std::size_t v = 0; v < kSpaceVariables; ++v) {
            for (const bool lowBound : {true, false}) {
                std::vector<std::uint32_t>& list = near[v][lowBound ? 0 : 1];
                if (list.empty())
                    continue;
                // Nearest to the box first.
                const auto nearer = [&](std::uint32_t a, std::uint32_t b) {
                    return lowBound ? points[a][v] > points[b][v] : points[a][v] < points[b][v];
                };
                // The place of the farthest sample the paste takes: the next level, or the
                // paste's share of the box.
                std::size_t k = 0;
                // For an interval, 250 samples and a paste of 0.01 give ceil(2.5) = 3 and k = 2; a
                // list of only 2 samples limits k to 1. For levels k stays 0, the nearest value.
                if (!samples.Levels(v)) {
                    k = static_cast<std::size_t>(
                            std::clamp(std::ceil(options.paste * static_cast<double>(box.samples)),
                                       1.0, static_cast<double>(list.size()))) -
                        1;
                }
                std::nth_element(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(k),
                                 list.end(), nearer);
                Move m{v, lowBound, points[list[k]][v], 0, 0};
                for (std::uint32_t i : list) {
                    // Takes every sample no farther than the k-th, ties included, as the closed
                    // bound admits them too; count can thus exceed k + 1.
                    if (!nearer(list[k], i)) {
                        ++m.count;
                        m.hits += hit[i];
                    }
                }
                const double density = Ratio(box.boxHits + m.hits, box.samples + m.count);
                if (density > bestDensity || (density == bestDensity && m.hits > best->hits)) {
                    bestDensity = density;
                    best = m;
                }
            }
        }
        if (!best || !(bestDensity > box.density))
            return;
        (best->lowBound ? box.low[best->variable] : box.high[best->variable]) = best->bound;
        box.samples += best->count;
        box.boxHits += best->hits;
        box.move = DiscoveryMove::kPaste;
        box.variable = best->variable;
        box.lowBound = best->lowBound;
        SetFigures(box, fullLow, fullHigh);
        trajectory.push_back(box);
    }
}

}  // namespace

std::size_t DiscoveryBox::RestrictedCount() const {
    return static_cast<std::size_t>(std::count(restricted.begin(), restricted.end(), true));
}

DiscoverySamples::DiscoverySamples(std::span<const SpacePoint> points, const ScenarioSpace& space,
                                   unsigned jobs)
    : points_(points) {
    for (std::size_t v = 0; v < kSpaceVariables; ++v)
        levels_[v] = space.ranges[v].levels;
    core::SweepRunOptions options;
    options.jobs = jobs;
    options.chunk = 1;
    (void)core::RunSweep(
        kSpaceVariables,
        [&](std::size_t v) {
            // Value and sample side by side: the sort reads no point at random.
            std::vector<std::pair<double, std::uint32_t>> keyed(points.size());
            // Sample indices have 32 bits, so there must be fewer than 2^32 points.
            for (std::uint32_t i = 0; i < points.size(); ++i)
                keyed[i] = {points[i][v], i};
            // Pairs compare by value, then by index, which makes the order independent of the
            // number of jobs.
            std::sort(keyed.begin(), keyed.end());
            std::vector<std::uint32_t>& order = order_[v];
            order.resize(points.size());
            for (std::size_t k = 0; k < keyed.size(); ++k)
                order[k] = keyed[k].second;
        },
        options);
}

Discovery Discover(const DiscoverySamples& samples, std::span<const std::uint8_t> hit,
                   const DiscoveryOptions& options) {
    const std::span<const SpacePoint> points = samples.Points();
    DiscoveryBox whole;
    whole.allSamples = whole.samples = points.size();
    for (std::size_t i = 0; i < points.size(); ++i)
        whole.hits += hit[i] != 0;
    whole.boxHits = whole.hits;
    SpacePoint fullLow{};
    SpacePoint fullHigh{};
    if (!points.empty()) {
        for (std::size_t v = 0; v < kSpaceVariables; ++v) {
            fullLow[v] = points[samples.Order(v).front()][v];
            fullHigh[v] = points[samples.Order(v).back()][v];
        }
    }
    whole.low = fullLow;
    whole.high = fullHigh;
    SetFigures(whole, fullLow, fullHigh);
    Discovery d;
    d.trajectory.push_back(whole);
    if (whole.hits == 0)
        return d;
    Peel(samples, hit, options, fullLow, fullHigh, d.trajectory);
    for (std::size_t k = 1; k < d.trajectory.size(); ++k) {
        if (d.trajectory[k].density > d.trajectory[d.chosen].density)
            d.chosen = k;
    }
    // Boxes from this index on are pastes; the first grew from d.chosen, not from the last peel.
    const std::size_t peeled = d.trajectory.size();
    Paste(samples, hit, options, fullLow, fullHigh, d.trajectory, d.chosen);
    // Each paste is denser than the box it widens, so the last one is the densest.
    if (d.trajectory.size() > peeled)
        d.chosen = d.trajectory.size() - 1;
    return d;
}

DiscoveryBox FindDiscoveryBox(std::span<const SpacePoint> points, std::span<const std::uint8_t> hit,
                              const ScenarioSpace& space, const DiscoveryOptions& options) {
    // The box is copied out before the temporaries that hold it are destroyed.
    return Discover(DiscoverySamples(points, space), hit, options).Chosen();
}

}  // namespace engine
