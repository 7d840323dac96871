/*
 * Draws varied copies of a problem's weights and counts the ranks they lead to. SampleRanks keeps
 * one working copy of the weights, with groups of pointers into it; each sample overwrites that
 * copy from the stored weights, normalises the groups in place, scores, ranks and adds one count
 * per alternative. Only the generator state and the counts carry over between samples, so a change
 * in the number or order of draws changes the result of a given seed.
 */
#include "planning/mca/rank_frequencies.h"

#include <algorithm>

#include "planning/mca/ranking.h"

namespace mca {
namespace {

constexpr int kProgressStep = 1000;

// Divides the entries by their sum, added up from 0.0 in order; a group adding up to
// nothing positive is left as it is.
template <typename Range>
void Normalise(Range&& entries) {
    double sum = 0.0;
    for (const double* w : entries)
        sum += *w;
    if (!(sum > 0.0))
        return;
    for (double* w : entries)
        *w /= sum;
}

}  // namespace

std::uint64_t SplitMix64::Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

double SplitMix64::NextUnit() {
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

RankFrequencies SampleRanks(const RankingProblem& p, int samples, double spread, std::uint64_t seed,
                            const SampleProgress& progress, std::stop_token stop) {
    RankFrequencies out;
    out.samples = std::max(samples, 0);
    out.alternatives = p.alternatives;
    out.counts.assign(
        static_cast<std::size_t>(p.alternatives) * static_cast<std::size_t>(p.alternatives), 0);
    if (p.alternatives == 0)
        return out;

    // The groups, each in the order its weights are drawn and added up.
    RankingWeights w = p.weights;
    // The groups point into w, so its weights may be overwritten but not resized while sampling
    // runs.
    std::vector<double*> objectives;
    for (double& x : w.objectives)
        objectives.push_back(&x);
    std::vector<std::vector<double*>> criteria(w.objectives.size());
    for (std::size_t c = 0; c < w.criteria.size(); ++c)
        criteria[static_cast<std::size_t>(p.objectiveOf[c])].push_back(&w.criteria[c]);
    std::vector<double*> classes;
    // Class 0 is in no group: it is neither drawn nor normalised and keeps its stored value.
    for (std::size_t k = 1; k < w.classes.size(); ++k)
        classes.push_back(&w.classes[k]);
    const RankingWeights& stored = p.weights;

    SplitMix64 random(seed);
    std::vector<double> scores(static_cast<std::size_t>(p.alternatives));
    for (int s = 0; s < out.samples; ++s) {
        const auto wobble = [&](double x) {
            const double u = random.NextUnit();
            // With spread 0.2 and u = 0.75 the factor is 1 + 0.2 * 0.5 = 1.1. A spread below 1
            // keeps the factor positive.
            return x * (1.0 + spread * (2.0 * u - 1.0));
        };
        for (std::size_t o = 0; o < w.objectives.size(); ++o)
            w.objectives[o] = wobble(stored.objectives[o]);
        for (const auto& group : criteria) {
            // The pointer's offset in w.criteria gives the criterion's index, so each draw starts
            // from the stored weight and changes do not pile up.
            for (double* x : group)
                *x = wobble(stored.criteria[static_cast<std::size_t>(x - w.criteria.data())]);
        }
        for (std::size_t k = 1; k < w.classes.size(); ++k)
            w.classes[k] = wobble(stored.classes[k]);
        Normalise(objectives);
        for (const auto& group : criteria)
            Normalise(group);
        Normalise(classes);

        p.ScoresInto(w, scores);
        const std::vector<int> ranks = RanksOf(scores);
        // Rows are alternatives: with 3 of them, alternative 1 at rank 2 adds to counts[1 * 3 +
        // 1], index 4.
        for (std::size_t k = 0; k < ranks.size(); ++k)
            ++out.counts[k * ranks.size() + static_cast<std::size_t>(ranks[k] - 1)];
        if ((s + 1) % kProgressStep == 0) {
            if (progress)
                progress(s + 1);
            // A stop request seen at the very last sample is ignored, since the sampling is then
            // complete.
            if (stop.stop_requested() && s + 1 < out.samples) {
                out.samples = s + 1;
                out.stopped = true;
                return out;
            }
        }
    }
    if (progress)
        progress(out.samples);
    return out;
}

}  // namespace mca
