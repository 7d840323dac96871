/*
 * Finds the box by greedy peeling: FindDiscoveryBox keeps the indices of the samples still inside,
 * asks PeelsOf for the candidate cuts of each variable, applies the one that leaves the highest
 * share of hits and repeats. The working bounds go on shrinking, while the result is overwritten
 * only when the density strictly improves, so the box returned may be an earlier one than the
 * last.
 */
#include "planning/engine/exploration/discovery.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

struct Peel {
    std::size_t variable = 0;
    bool fromBelow = true;
    double bound = 0.0;  // the new low (from below) or high bound, inclusive
    std::uint64_t removed = 0;
    std::uint64_t removedHits = 0;
};

struct Entry {
    double x;
    std::uint8_t hit;
};

// The two peels of one variable over the box's samples (`entries` is scratch).
void PeelsOf(std::size_t v, bool levels, std::vector<Entry>& entries, double peel,
             std::vector<Peel>& out) {
    const std::size_t n = entries.size();
    if (n < 2)
        return;
    if (levels) {
        double lowest = entries.front().x;
        double highest = lowest;
        for (const Entry& e : entries) {
            lowest = std::min(lowest, e.x);
            highest = std::max(highest, e.x);
        }
        if (!(lowest < highest))
            return;
        // The bounds start at the infinities so that the min and max below settle on the nearest
        // level that stays. For values 1, 2, 2, 4 the peel from below removes the 1, the peel from
        // above removes the 4, and both get bound 2.
        Peel below{v, true, std::numeric_limits<double>::infinity(), 0, 0};
        Peel above{v, false, -std::numeric_limits<double>::infinity(), 0, 0};
        for (const Entry& e : entries) {
            if (e.x == lowest) {
                ++below.removed;
                below.removedHits += e.hit;
            } else {
                below.bound = std::min(below.bound, e.x);
            }
            if (e.x == highest) {
                ++above.removed;
                above.removedHits += e.hit;
            } else {
                above.bound = std::max(above.bound, e.x);
            }
        }
        out.push_back(below);
        out.push_back(above);
        return;
    }
    // At least one sample is aimed at, and at most n - 1, so that entries[m] exists. With peel
    // 0.05, 30 samples give ceil(1.5) = 2 and 10 samples give 1.
    const auto m = static_cast<std::size_t>(
        std::clamp(std::ceil(peel * static_cast<double>(n)), 1.0, static_cast<double>(n - 1)));
    const auto byX = [](const Entry& a, const Entry& b) { return a.x < b.x; };
    // From below: every sample under the (m+1)-th smallest value goes.
    std::nth_element(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(m),
                     entries.end(), byX);
    const double lowBound = entries[m].x;
    // From above: every sample over the (m+1)-th largest value goes.
    std::nth_element(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(n - 1 - m),
                     entries.end(), byX);
    const double highBound = entries[n - 1 - m].x;
    Peel below{v, true, lowBound, 0, 0};
    Peel above{v, false, highBound, 0, 0};
    for (const Entry& e : entries) {
        if (e.x < lowBound) {
            ++below.removed;
            below.removedHits += e.hit;
        }
        if (e.x > highBound) {
            ++above.removed;
            above.removedHits += e.hit;
        }
    }
    // Ties can make the cut empty: for 3, 3, 5 and m = 1 the low bound is 3 and nothing lies under
    // it. Offering such a peel would let the caller loop without shrinking the box.
    if (below.removed > 0)
        out.push_back(below);
    if (above.removed > 0)
        out.push_back(above);
}

}  // namespace

DiscoveryBox FindDiscoveryBox(std::span<const SpacePoint> points, std::span<const std::uint8_t> hit,
                              const ScenarioSpace& space, const DiscoveryOptions& options) {
    DiscoveryBox box;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i)
        box.hits += hit[i] != 0;
    if (n == 0)
        return box;
    SpacePoint fullLow;
    SpacePoint fullHigh;
    fullLow.fill(std::numeric_limits<double>::infinity());
    fullHigh.fill(-std::numeric_limits<double>::infinity());
    for (const SpacePoint& p : points) {
        for (std::size_t v = 0; v < kSpaceVariables; ++v) {
            fullLow[v] = std::min(fullLow[v], p[v]);
            fullHigh[v] = std::max(fullHigh[v], p[v]);
        }
    }
    box.low = fullLow;
    box.high = fullHigh;
    box.samples = n;
    // Without hits the full range of the samples is returned, with coverage and density left at 0;
    // this also keeps a zero box.hits out of the divisions below.
    if (box.hits == 0)
        return box;
    box.coverage = 1.0;
    box.density = static_cast<double>(box.hits) / static_cast<double>(n);

    std::vector<std::uint32_t> inside(n);
    for (std::size_t i = 0; i < n; ++i)
        inside[i] = static_cast<std::uint32_t>(i);
    std::uint64_t hitsInside = box.hits;
    SpacePoint low = fullLow;
    SpacePoint high = fullHigh;
    std::vector<Entry> entries;
    std::vector<Peel> peels;
    // Ends because each peel offered removes at least one sample and a box of one sample yields
    // none.
    for (int step = 1;; ++step) {
        peels.clear();
        for (std::size_t v = 0; v < kSpaceVariables; ++v) {
            entries.clear();
            for (std::uint32_t i : inside)
                entries.push_back({points[i][v], hit[i]});
            PeelsOf(v, space.ranges[v].levels, entries, options.peel, peels);
        }
        const Peel* chosen = nullptr;
        double chosenDensity = -1.0;
        for (const Peel& p : peels) {
            const std::uint64_t left = inside.size() - p.removed;
            if (left == 0)
                continue;
            const double d =
                static_cast<double>(hitsInside - p.removedHits) / static_cast<double>(left);
            // The strict comparison keeps the first of equal peels: the lower variable index, and
            // from below before from above.
            if (d > chosenDensity) {
                chosenDensity = d;
                chosen = &p;
            }
        }
        if (chosen == nullptr)
            break;
        const std::uint64_t hitsLeft = hitsInside - chosen->removedHits;
        const double coverage = static_cast<double>(hitsLeft) / static_cast<double>(box.hits);
        // The densest peel alone decides, and no other is tried. With 8 hits in all and a minimum
        // of 0.5, a peel leaving 4 is taken and one leaving 3 (0.375) ends the search.
        if (coverage < options.minCoverage)
            break;
        const std::size_t v = chosen->variable;
        (chosen->fromBelow ? low[v] : high[v]) = chosen->bound;
        // Only the bound just changed can exclude anything here, so this drops the samples the
        // peel counted as removed and hitsLeft stays in step with `inside`.
        std::erase_if(inside, [&](std::uint32_t i) {
            return points[i][v] < low[v] || points[i][v] > high[v];
        });
        hitsInside = hitsLeft;
        if (chosenDensity > box.density) {
            box.density = chosenDensity;
            box.coverage = coverage;
            box.samples = inside.size();
            box.low = low;
            box.high = high;
            box.steps = step;
        }
    }
    // Compared with the range the samples cover, not with the one given in `space`.
    for (std::size_t v = 0; v < kSpaceVariables; ++v)
        box.restricted[v] = box.low[v] > fullLow[v] || box.high[v] < fullHigh[v];
    return box;
}

}  // namespace engine
