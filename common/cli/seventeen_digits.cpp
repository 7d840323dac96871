#include "common/cli/seventeen_digits.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace cli {
namespace {

__extension__ using U128 = unsigned __int128;

constexpr int kDigits = 17;
// The magnitudes of the short path: decimal exponents of the estimate from the binary one.
// Inside these bounds every product and shift below fits in 128 bits.
constexpr int kLowestExponent = -15;
constexpr int kHighestExponent = 36;
static_assert(-kLowestExponent < 100 && kHighestExponent + 1 < 100, "two exponent digits");
constexpr std::uint64_t kTenTo17 = 100'000'000'000'000'000ULL;

template <std::size_t N>
constexpr std::array<U128, N> Powers(unsigned base) {
    std::array<U128, N> a{};
    U128 x = 1;
    for (U128& p : a) {
        p = x;
        x *= base;
    }
    return a;
}
constexpr auto kPowersOf5 = Powers<kDigits - kLowestExponent>(5);
// 10^0 to 10^21: an estimate of 36 may turn into the exponent 37, scaled by 10^-21.
constexpr auto kPowersOf10 = Powers<kHighestExponent + 3 - kDigits>(10);

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// x / 2^shift rounded half to even (0 < shift < 128).
std::uint64_t ShiftRounded(U128 x, int shift) {
    const U128 q = x >> shift;
    const U128 rest = x - (q << shift);
    const U128 half = U128(1) << (shift - 1);
    auto r = static_cast<std::uint64_t>(q);
    if (rest > half || (rest == half && (r & 1U) != 0))
        ++r;
    return r;
}

// m 2^e 10^p rounded half to even to an integer, exactly; the result is below 10^18.
std::uint64_t Scaled(std::uint64_t m, int e, int p) {
    if (p >= 0) {
        const auto five = kPowersOf5[static_cast<std::size_t>(p)];
        // One 64 x 64 bit product for the powers that fit in 64 bits (5^27 does).
        const U128 x = p <= 27 ? U128(m) * static_cast<std::uint64_t>(five) : U128(m) * five;
        const int s = e + p;
        return s >= 0 ? static_cast<std::uint64_t>(x << s) : ShiftRounded(x, -s);
    }
    // Only magnitudes of 1e17 and more come here, so e > 0.
    const U128 x = U128(m) << e;
    const U128 d = kPowersOf10[static_cast<std::size_t>(-p)];
    const U128 q = x / d;
    const U128 twiceRest = 2 * (x - q * d);
    auto r = static_cast<std::uint64_t>(q);
    if (twiceRest > d || (twiceRest == d && (r & 1U) != 0))
        ++r;
    return r;
}

void WriteTwo(char* out, std::uint32_t v) {
    std::memcpy(out, kPairs + 2 * v, 2);
}

// The 8 digits of v < 10^8, split as a tree so that the divisions do not wait on each other.
void WriteEight(char* out, std::uint32_t v) {
    const std::uint32_t high = v / 10000;
    const std::uint32_t low = v % 10000;
    WriteTwo(out, high / 100);
    WriteTwo(out + 2, high % 100);
    WriteTwo(out + 4, low / 100);
    WriteTwo(out + 6, low % 100);
}

// The 17 digits of n (10^16 <= n < 10^17).
void WriteDigits(char* out, std::uint64_t n) {
    const auto high = static_cast<std::uint32_t>(n / 100'000'000);  // 9 digits
    const auto low = static_cast<std::uint32_t>(n % 100'000'000);   // 8 digits
    out[0] = static_cast<char>('0' + high / 100'000'000);
    WriteEight(out + 1, high % 100'000'000);
    WriteEight(out + 9, low);
}

// Digits d (n significant ones, and room to read 16 past the 17th) with the decimal
// exponent x, in printf's "%g" layout. Fixed-size copies that may write past the end
// returned (at most 35 characters from the sign on): cheaper than copies of the exact length.
char* Layout(char* out, const char* d, int n, int x) {
    if (x >= 0 && x < kDigits) {
        std::memcpy(out, d, kDigits);
        if (n <= x + 1)
            return out + x + 1;
        std::memcpy(out + x + 2, d + x + 1, kDigits - 1);
        out[x + 1] = '.';
        return out + n + 1;
    }
    if (x < 0 && x >= -4) {
        std::memcpy(out, "0.000", 5);
        std::memcpy(out + 1 - x, d, kDigits);
        return out + 1 - x + n;
    }
    out[0] = d[0];
    out[1] = '.';
    std::memcpy(out + 2, d + 1, kDigits - 1);
    out += n > 1 ? n + 1 : 1;
    *out++ = 'e';
    *out++ = x < 0 ? '-' : '+';
    // Two digits: the short path takes decimal exponents from kLowestExponent to
    // kHighestExponent + 1 only.
    const int a = x < 0 ? -x : x;
    *out++ = kPairs[2 * a];
    *out++ = kPairs[2 * a + 1];
    return out;
}

}  // namespace

char* WriteSeventeenDigits(char* out, double v) {
    // Zeros and whole numbers below 2^53 (16 digits at most, printed whole) are common
    // among results: they skip the scaling.
    if (std::fabs(v) < 9007199254740992.0) {
        const auto whole = static_cast<std::int64_t>(v);
        if (static_cast<double>(whole) == v) {
            if (whole == 0 && std::signbit(v))
                *out++ = '-';
            return std::to_chars(out, out + kSeventeenDigitsMax, whole).ptr;
        }
    }
    const auto bits = std::bit_cast<std::uint64_t>(v);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    const int e = biased - 1075;  // |v| = m 2^e
    // floor(log10(2^(e + 52))): the decimal exponent of |v|, or one less.
    const int estimate = ((e + 52) * 78913) >> 18;
    if (biased == 0 || biased == 0x7FF || estimate < kLowestExponent ||
        estimate > kHighestExponent) {
        return std::to_chars(out, out + kSeventeenDigitsMax, v, std::chars_format::general, kDigits)
            .ptr;
    }
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    int x = estimate;
    std::uint64_t n = Scaled(m, e, kDigits - 1 - x);
    // An estimate one short: scaled once more. (That cannot round up to 10^17 again: a
    // double's 53 bits do not reach 17 nines followed by a digit of 5 or more.)
    if (n >= kTenTo17) {
        ++x;
        n = Scaled(m, e, kDigits - 1 - x);
    }
    char d[2 * kDigits] = {};
    WriteDigits(d, n);
    int significant = kDigits;
    while (d[significant - 1] == '0')
        --significant;
    if ((bits >> 63) != 0)
        *out++ = '-';
    return Layout(out, d, significant, x);
}

}  // namespace cli
