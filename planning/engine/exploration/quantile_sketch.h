// Percentiles of a stream of doubles in bounded memory, mergeable exactly.
//
// Values are counted in buckets of equal relative width: a bucket holds the values that
// share sign, exponent and the top kMantissaBits bits of the mantissa, so its values lie
// within a factor 1 + 2^-kMantissaBits of each other (0 has a bucket of its own). Each
// bucket also keeps the least and greatest value it saw. A percentile is the value of
// rank ceil(p * n) among the n values in ascending order; the sketch finds the bucket of
// that rank and answers a value between the bucket's least and greatest value, so:
//   - it is exact when the bucket holds one distinct value, or the rank is the bucket's
//     first or last (in particular the minimum and the maximum are exact);
//   - otherwise it differs from the exact value by less than 2^-kMantissaBits (0.1 %) of
//     the exact value's magnitude.
// Bucket counts add, and least and greatest values combine by comparison, so a merge of
// sketches equals, bit for bit, the sketch of all the values, in any order.
// NaN values are counted apart and take no rank. Reading percentiles sorts the buckets
// once (kept until the next change), so a sketch is not read from two threads at once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class QuantileSketch {
  public:
    static constexpr int kMantissaBits = 10;

    void Add(double x);
    // Asks the processor to fetch the slot `x` will go to: a caller adding to many
    // sketches at once prefetches them all first, so that their cache misses overlap.
    void Prefetch(double x) const;
    void Merge(const QuantileSketch& other);

    [[nodiscard]] std::uint64_t Count() const { return count_; }  // without NaN
    [[nodiscard]] std::uint64_t NanCount() const { return nans_; }
    // `p` in [0, 1]; NaN when the sketch holds no value.
    [[nodiscard]] double Quantile(double p) const;
    [[nodiscard]] double Min() const;
    [[nodiscard]] double Max() const;

    // A text form (no line break) that Parse reads back to the same sketch.
    [[nodiscard]] std::string Text() const;
    [[nodiscard]] bool Parse(std::string_view text);

    bool operator==(const QuantileSketch& other) const;

  private:
    struct Bucket {
        std::int64_t key = 0;
        std::uint64_t count = 0;
        double least = 0.0;
        double greatest = 0.0;
    };

    static std::int64_t KeyOf(double x);
    Bucket& Slot(std::int64_t key);
    void Grow();
    // The buckets in ascending order, kept until the next change.
    [[nodiscard]] const std::vector<Bucket>& Sorted() const;

    std::vector<Bucket> table_;  // open addressing; count 0 marks a free slot
    std::size_t used_ = 0;
    std::size_t last_ = 0;  // the slot of the last value: runs of equal values are common
    std::uint64_t count_ = 0;
    std::uint64_t nans_ = 0;
    mutable std::vector<Bucket> sorted_;
    mutable bool sortedValid_ = false;
};

}  // namespace engine
