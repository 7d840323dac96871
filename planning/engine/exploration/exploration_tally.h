// What an exploration keeps of its cases: per strategy and result value a percentile
// sketch and an exact sum, and, when the cases are ranked, per strategy how often it
// ranks first and its largest regret. Every part merges exactly and in any order, so a
// tally kept on several threads or machines and merged is the tally of one run.
//
// Ties: when k strategies share the best score of a sample, each is counted as first in
// a sample of k, and its share of "ranks first" takes 1/k of that sample.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "planning/data/case.h"
#include "planning/engine/exploration/exact_sum.h"
#include "planning/engine/exploration/quantile_sketch.h"

namespace engine {

struct ValueTally {
    QuantileSketch sketch;
    ExactSum sum;

    void Add(double x) {
        sketch.Add(x);
        sum.Add(x);
    }
    void Merge(const ValueTally& other) {
        sketch.Merge(other.sketch);
        sum.Merge(other.sum);
    }
    // NaN when there are no values or a value was NaN.
    [[nodiscard]] double Mean() const;
};

// The scores of one sample's strategies, ranked; higher is better (a rule where lower is
// better passes its values negated). A NaN score ranks last and is never first.
struct SampleRanking {
    std::vector<std::uint32_t> rank;  // 1 = best; tied scores share a rank ("1 1 3")
    double best = 0.0;                // NaN when every score is NaN
    std::size_t firsts = 0;           // strategies of rank 1
};
[[nodiscard]] SampleRanking RankScores(std::span<const double> scores);

class ExplorationTally {
  public:
    explicit ExplorationTally(std::size_t strategies = 0);

    [[nodiscard]] std::size_t Strategies() const { return results_.size(); }

    void AddCase(std::size_t strategy, const planning::CaseResults& results);
    // AddCase for each of `cases` in turn, one result value at a time: the tally of a
    // value takes all its values of the cases while its buckets are in the cache, rather
    // than one value in each of the tallies of a case.
    void AddCases(std::size_t strategy, std::span<const planning::CaseResults> cases);
    // One ranked sample: `scores` as RankScores takes them, `shown` the scores as the
    // outputs show them (the rule's values, not negated).
    void AddRanking(std::span<const double> scores, std::span<const double> shown,
                    const SampleRanking& ranking);
    void Merge(const ExplorationTally& other);

    [[nodiscard]] const ValueTally& Result(std::size_t strategy, std::size_t index) const {
        return results_[strategy][index];
    }
    [[nodiscard]] const ValueTally& Score(std::size_t strategy) const { return scores_[strategy]; }
    [[nodiscard]] std::uint64_t RankedSamples() const { return rankedSamples_; }
    // The share of the ranked samples in which the strategy ranks first (ties shared).
    [[nodiscard]] double FirstShare(std::size_t strategy) const;
    // Samples in which it ranks first, alone or tied.
    [[nodiscard]] std::uint64_t FirstCount(std::size_t strategy) const;
    // Element k - 1: the samples in which it ranks first among k tied strategies (as long
    // as the largest such tie).
    [[nodiscard]] std::span<const std::uint64_t> Firsts(std::size_t strategy) const {
        return firsts_[strategy];
    }
    // The largest gap, over the samples, between the best score and its own (0 or more;
    // NaN before any ranked sample, infinite when its score was NaN where another's was not).
    [[nodiscard]] double Regret(std::size_t strategy) const;

    // A text form (lines) that Parse reads back to the same tally.
    [[nodiscard]] std::string Text() const;
    [[nodiscard]] bool Parse(std::string_view text);

    bool operator==(const ExplorationTally& other) const;

  private:
    std::vector<std::array<ValueTally, planning::kCaseResultCount>> results_;
    std::vector<ValueTally> scores_;
    // firsts_[s][k - 1]: samples in which strategy s ranks first among k tied strategies
    // (as long as the largest tie seen).
    std::vector<std::vector<std::uint64_t>> firsts_;
    std::vector<double> regret_;
    std::uint64_t rankedSamples_ = 0;
};

}  // namespace engine
