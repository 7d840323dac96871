// A double as printf's "%.17g" prints it in the C locale, byte for byte, without printf:
// the exact value rounded half to even to 17 significant digits, trailing zeros dropped,
// fixed notation for decimal exponents -4 to 16 and "d.ddde+XX" otherwise; "inf", "nan"
// and "-0" as printf gives them. Most doubles (magnitudes 1e-15 to 1e36) take a short
// exact path in 128-bit integers; the rest go through std::to_chars with precision 17,
// which the C++ standard defines as that printf conversion.
#pragma once

#include <cstddef>

namespace cli {

// The room the writer needs: the longest text is 24 characters ("-1.2345678901234567e-308"),
// and the digits are moved in fixed-size blocks that may reach past the text's end.
inline constexpr std::size_t kSeventeenDigitsMax = 40;

// Writes the text of `v` at `out` (kSeventeenDigitsMax characters of room, no terminating
// zero; what lies past the returned end is scratch) and returns the end.
char* WriteSeventeenDigits(char* out, double v);

}  // namespace cli
