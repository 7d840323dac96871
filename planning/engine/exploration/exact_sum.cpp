/*
 * Keeps a running sum as a long fixed-point number in base 2^32. Add splits a double into up to
 * three digits and adds them signed, mostly without carrying, so digits may grow or turn negative;
 * Normalise passes the carries on and yields one unique digit pattern for each sum. Merge, Value,
 * Text and the comparison work on that normalised form, and infinities and NaN are kept beside the
 * digits as flags.
 */
#include "planning/engine/exploration/exact_sum.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

void ExactSum::Add(double x) {
    if (!std::isfinite(x)) {
        if (std::isnan(x))
            nan_ = true;
        else if (x > 0)
            positiveInfinity_ = true;
        else
            negativeInfinity_ = true;
        return;
    }
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    if (mantissa == 0 && biased == 0)
        return;
    // x = mantissa * 2^(position - 1074)
    int position = 0;
    // A normal number has its hidden leading bit put back; a subnormal has none and shares
    // position 0 with biased exponent 1. For 1.0 the biased exponent is 1023, giving mantissa 2^52
    // and position 1022, thus digit 31 and shift 30.
    if (biased != 0) {
        mantissa |= std::uint64_t{1} << 52;
        position = biased - 1;
    }
    const int digit = position / 32;
    const int shift = position % 32;
    // mantissa << shift has up to 84 bits: three digits.
    const std::uint64_t mask = 0xFFFFFFFFu;
    const std::uint64_t rest = shift == 0 ? mantissa >> 32 : mantissa >> (32 - shift);
    const std::int64_t sign = (bits >> 63) != 0 ? -1 : 1;
    const auto at = static_cast<std::size_t>(digit);
    // The left shift may lose high bits, but the mask keeps only the low 32 and `rest` holds the
    // others. The largest position is 2045, so at + 2 reaches 65 at most and stays within the
    // array.
    digits_[at] += sign * static_cast<std::int64_t>((mantissa << shift) & mask);
    digits_[at + 1] += sign * static_cast<std::int64_t>(rest & mask);
    digits_[at + 2] += sign * static_cast<std::int64_t>(rest >> 32);
    // Each addition moves a digit by less than 2^32, so 2^30 of them stay below about 2^62 and fit
    // in 64 bits.
    if (++pending_ >= kCarryEvery)
        Normalise();
}

// Carries run from the lowest digit up: a digit of -1 becomes 2^32 - 1 and passes -1 on. The top
// digit is left unreduced and so bears the sign of the whole sum.
void ExactSum::Normalise() {
    std::int64_t carry = 0;
    for (int k = 0; k < kDigits; ++k) {
        std::int64_t& d = digits_[static_cast<std::size_t>(k)];
        d += carry;
        if (k + 1 < kDigits) {
            // Floor division by 2^32 keeps every digit but the last in [0, 2^32).
            carry = d >> 32;
            d -= carry * (std::int64_t{1} << 32);
        }
    }
    pending_ = 0;
}

ExactSum ExactSum::Normalised() const {
    ExactSum copy = *this;
    copy.Normalise();
    return copy;
}

void ExactSum::Merge(const ExactSum& other) {
    // A copy is taken first, so that merging a sum into itself also works.
    const ExactSum b = other.Normalised();
    Normalise();
    for (int k = 0; k < kDigits; ++k)
        digits_[static_cast<std::size_t>(k)] += b.digits_[static_cast<std::size_t>(k)];
    // Two normalised operands weigh as much as two additions towards the next carry.
    pending_ = 2;
    positiveInfinity_ = positiveInfinity_ || b.positiveInfinity_;
    negativeInfinity_ = negativeInfinity_ || b.negativeInfinity_;
    nan_ = nan_ || b.nan_;
}

double ExactSum::Value() const {
    if (nan_ || (positiveInfinity_ && negativeInfinity_))
        return std::numeric_limits<double>::quiet_NaN();
    if (positiveInfinity_)
        return std::numeric_limits<double>::infinity();
    if (negativeInfinity_)
        return -std::numeric_limits<double>::infinity();
    ExactSum n = Normalised();
    // A negative sum has a negative top digit over digits in [0, 2^32): its magnitude is
    // summed instead.
    const bool negative = n.digits_[kDigits - 1] < 0;
    if (negative) {
        for (std::int64_t& d : n.digits_)
            d = -d;
        n.Normalise();
    }
    // From the top digit down; once the total is large, each further digit lies far below
    // its precision, so the result is within an ulp of the sum.
    double total = 0.0;
    for (int k = kDigits - 1; k >= 0; --k) {
        const auto d = static_cast<double>(n.digits_[static_cast<std::size_t>(k)]);
        if (d != 0.0)
            total += std::ldexp(d, 32 * k - 1074);
    }
    if (negative)
        total = -total;
    return total;
}

std::string ExactSum::Text() const {
    const ExactSum n = Normalised();
    std::string text;
    text += n.nan_ ? 'n' : '-';
    text += n.positiveInfinity_ ? 'p' : '-';
    text += n.negativeInfinity_ ? 'm' : '-';
    int top = kDigits - 1;
    // Zero digits at the top are left out, but one digit stays: an empty sum gives "--- 0".
    while (top > 0 && n.digits_[static_cast<std::size_t>(top)] == 0)
        --top;
    for (int k = 0; k <= top; ++k) {
        text += ' ';
        text += std::to_string(n.digits_[static_cast<std::size_t>(k)]);
    }
    return text;
}

bool ExactSum::Parse(std::string_view text) {
    // Reads into a separate object, so that *this is unchanged when the text is refused.
    ExactSum s;
    if (text.size() < 3)
        return false;
    s.nan_ = text[0] == 'n';
    s.positiveInfinity_ = text[1] == 'p';
    s.negativeInfinity_ = text[2] == 'm';
    std::size_t at = 3;
    int k = 0;
    while (at < text.size()) {
        if (text[at] != ' ' || k >= kDigits)
            return false;
        ++at;
        std::int64_t d = 0;
        const auto [end, ec] = std::from_chars(text.data() + at, text.data() + text.size(), d);
        if (ec != std::errc())
            return false;
        // Every digit but the top one is in [0, 2^32); the top one is bounded too.
        if ((k + 1 < kDigits && (d < 0 || d >= (std::int64_t{1} << 32))) ||
            d >= (std::int64_t{1} << 40) || d <= -(std::int64_t{1} << 40)) {
            return false;
        }
        s.digits_[static_cast<std::size_t>(k++)] = d;
        at = static_cast<std::size_t>(end - text.data());
    }
    *this = s;
    return true;
}

bool ExactSum::operator==(const ExactSum& other) const {
    // Raw digits can differ for equal sums, depending on when carries were passed on.
    const ExactSum a = Normalised();
    const ExactSum b = other.Normalised();
    return a.digits_ == b.digits_ && a.nan_ == b.nan_ &&
           a.positiveInfinity_ == b.positiveInfinity_ && a.negativeInfinity_ == b.negativeInfinity_;
}

}  // namespace engine
