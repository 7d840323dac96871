/*
 * Counts doubles in a hash table of narrow value buckets and answers percentiles from the buckets
 * in key order. Add, Merge and Parse all reach a bucket through Slot, which may hand back a free
 * one; the caller then fills it and raises used_. Table positions depend on the order of
 * insertion, so Quantile, Text and the comparison work on Sorted instead, a cached copy that Slot
 * marks as stale.
 */
#include "planning/engine/exploration/quantile_sketch.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine {
namespace {

// Must be a power of two: the table only ever doubles from here, and positions are found by
// masking with size - 1.
constexpr std::size_t kFirstCapacity = 16;

// Neighbouring buckets have consecutive keys, and the mask keeps only low bits, so the shifts fold
// high bits down to spread them.
std::size_t Hash(std::int64_t key) {
    auto x = static_cast<std::uint64_t>(key);
    x = (x ^ (x >> 31)) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(x ^ (x >> 29));
}

void AppendHex(std::string& out, double x) {
    char text[40];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, x, std::chars_format::hex);
    out.append(text, ec == std::errc() ? end : text);
}

// Reads one number of the text form and the blank after it (none after the last).
template <typename T>
bool Take(std::string_view& text, T& value) {
    const char* begin = text.data();
    const char* stop = begin + text.size();
    std::from_chars_result r{};
    if constexpr (std::is_floating_point_v<T>) {
        // The sign is written by to_chars, but from_chars in hex form takes no "0x".
        r = std::from_chars(begin, stop, value, std::chars_format::hex);
    } else {
        r = std::from_chars(begin, stop, value);
    }
    if (r.ec != std::errc())
        return false;
    text.remove_prefix(static_cast<std::size_t>(r.ptr - begin));
    if (!text.empty()) {
        // Two numbers must be separated by a blank; anything else directly after a number fails
        // the read.
        if (text.front() != ' ')
            return false;
        text.remove_prefix(1);
    }
    return true;
}

}  // namespace

// The bits of positive doubles rise with their value, so ascending keys mean ascending values, and
// negating the key mirrors this for negative ones. The added 1 keeps the tiniest values apart from
// zero's key 0. For 1.0 the shifted bits are 1023 * 1024 = 1047552, so the key is 1047553, and
// -1.0 gets -1047553.
std::int64_t QuantileSketch::KeyOf(double x) {
    if (x == 0.0)
        return 0;
    const auto magnitude = static_cast<std::int64_t>(std::bit_cast<std::uint64_t>(std::fabs(x)) >>
                                                     (52 - kMantissaBits)) +
                           1;
    return x > 0.0 ? magnitude : -magnitude;
}

// Returns the key's bucket, or a free one with count 0. The reference holds only until the next
// call, which may move the table.
QuantileSketch::Bucket& QuantileSketch::Slot(std::int64_t key) {
    sortedValid_ = false;
    if (!table_.empty() && table_[last_].count != 0 && table_[last_].key == key)
        return table_[last_];
    // Linear probing with a good hash works well up to three quarters full.
    if ((used_ + 1) * 4 > table_.size() * 3)
        Grow();
    const std::size_t mask = table_.size() - 1;
    std::size_t i = Hash(key) & mask;
    while (table_[i].count != 0 && table_[i].key != key)
        i = (i + 1) & mask;
    last_ = i;
    return table_[i];
}

void QuantileSketch::Grow() {
    std::vector<Bucket> old = std::move(table_);
    table_.assign(std::max(kFirstCapacity, old.size() * 2), Bucket{});
    const std::size_t mask = table_.size() - 1;
    for (const Bucket& b : old) {
        if (b.count == 0)
            continue;
        // Each bucket is placed anew because the wider mask changes its position. Keys are
        // distinct already, so looking for a free slot is enough.
        std::size_t i = Hash(b.key) & mask;
        while (table_[i].count != 0)
            i = (i + 1) & mask;
        table_[i] = b;
    }
    last_ = 0;
}

void QuantileSketch::Prefetch(double x) const {
    if (!table_.empty())
        __builtin_prefetch(&table_[Hash(KeyOf(x)) & (table_.size() - 1)]);
}

void QuantileSketch::Add(double x) {
    if (std::isnan(x)) {
        ++nans_;
        return;
    }
    // Slot does not write the key, so a new bucket gets it here along with its first value as both
    // bounds.
    Bucket& b = Slot(KeyOf(x));
    if (b.count == 0) {
        b.key = KeyOf(x);
        b.least = b.greatest = x;
        ++used_;
    } else {
        b.least = std::min(b.least, x);
        b.greatest = std::max(b.greatest, x);
    }
    ++b.count;
    ++count_;
}

void QuantileSketch::Merge(const QuantileSketch& other) {
    for (const Bucket& o : other.table_) {
        if (o.count == 0)
            continue;
        // A free slot takes the other bucket whole, key and count included; only an existing one
        // has to be combined.
        Bucket& b = Slot(o.key);
        if (b.count == 0) {
            b = o;
            ++used_;
        } else {
            b.count += o.count;
            b.least = std::min(b.least, o.least);
            b.greatest = std::max(b.greatest, o.greatest);
        }
    }
    count_ += other.count_;
    nans_ += other.nans_;
}

const std::vector<QuantileSketch::Bucket>& QuantileSketch::Sorted() const {
    if (sortedValid_)
        return sorted_;
    sorted_.clear();
    sorted_.reserve(used_);
    for (const Bucket& b : table_) {
        if (b.count != 0)
            sorted_.push_back(b);
    }
    std::sort(sorted_.begin(), sorted_.end(),
              [](const Bucket& a, const Bucket& b) { return a.key < b.key; });
    sortedValid_ = true;
    return sorted_;
}

double QuantileSketch::Quantile(double p) const {
    if (count_ == 0)
        return std::numeric_limits<double>::quiet_NaN();
    const double wanted = std::ceil(std::clamp(p, 0.0, 1.0) * static_cast<double>(count_));
    // The lower clamp turns p = 0 into rank 1, the minimum.
    const std::uint64_t rank =
        std::clamp<std::uint64_t>(static_cast<std::uint64_t>(wanted), 1, count_);
    std::uint64_t before = 0;
    for (const Bucket& b : Sorted()) {
        // With bucket counts 3 and 5, p = 0.5 wants rank 4: the first bucket is passed, and
        // `within` becomes 1 in the second.
        if (rank > before + b.count) {
            before += b.count;
            continue;
        }
        const std::uint64_t within = rank - before;  // 1 .. count
        if (within == 1 || b.least == b.greatest)
            return b.least;
        if (within == b.count)
            return b.greatest;
        // Here `within` is neither 1 nor count, so count is at least 3 and the divisor at least 2.
        // The bucket's values are treated as evenly spaced: the third of five lies halfway between
        // least and greatest.
        const double f = static_cast<double>(within - 1) / static_cast<double>(b.count - 1);
        return std::clamp(b.least + f * (b.greatest - b.least), b.least, b.greatest);
    }
    return std::numeric_limits<double>::quiet_NaN();
}

double QuantileSketch::Min() const {
    return Quantile(0.0);
}

double QuantileSketch::Max() const {
    return Quantile(1.0);
}

// Writes the NaN count, the number of buckets, then key, count, least and greatest of each. Two
// values of 1.0 give "0 1 1047553 2 1p+0 1p+0".
std::string QuantileSketch::Text() const {
    std::string text = std::to_string(nans_) + ' ' + std::to_string(used_);
    for (const Bucket& b : Sorted()) {
        text += ' ';
        text += std::to_string(b.key);
        text += ' ';
        text += std::to_string(b.count);
        text += ' ';
        AppendHex(text, b.least);
        text += ' ';
        AppendHex(text, b.greatest);
    }
    return text;
}

bool QuantileSketch::Parse(std::string_view text) {
    QuantileSketch s;
    std::size_t buckets = 0;
    if (!Take(text, s.nans_) || !Take(text, buckets))
        return false;
    std::int64_t previous = std::numeric_limits<std::int64_t>::min();
    // Nothing is reserved from the stated number of buckets, so an exaggerated one just fails when
    // the text runs out.
    for (std::size_t k = 0; k < buckets; ++k) {
        Bucket b;
        if (!Take(text, b.key) || !Take(text, b.count) || !Take(text, b.least) ||
            !Take(text, b.greatest)) {
            return false;
        }
        // Ascending keys, each bucket's values in it: what Text writes, nothing else.
        if (b.key <= previous || b.count == 0 || KeyOf(b.least) != b.key ||
            KeyOf(b.greatest) != b.key || b.least > b.greatest) {
            return false;
        }
        previous = b.key;
        // Strictly ascending keys guarantee a free slot here, so overwriting it loses nothing.
        Bucket& slot = s.Slot(b.key);
        slot = b;
        ++s.used_;
        s.count_ += b.count;
    }
    if (!text.empty())
        return false;
    *this = std::move(s);
    return true;
}

bool QuantileSketch::operator==(const QuantileSketch& other) const {
    if (count_ != other.count_ || nans_ != other.nans_ || used_ != other.used_)
        return false;
    const std::vector<Bucket>& a = Sorted();
    const std::vector<Bucket>& b = other.Sorted();
    // The equal used_ checked above makes both lists the same length, so one index serves both.
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].key != b[i].key || a[i].count != b[i].count || a[i].least != b[i].least ||
            a[i].greatest != b[i].greatest) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
