// Numbers as the tables and reports of the ecology program write them: right-justified
// in 12 characters with a fixed number of decimals, exactly as C's "%12.*f" prints
// (an exact binary tie goes to even, a small negative value rounding to zero is "-0").
#pragma once

#include <string>

namespace ecoresults {

inline constexpr int kRealWidth = 12;

[[nodiscard]] std::string FormatReal(double value, int decimals);
// The number a reader sees: `value` rounded to `decimals` as FormatReal writes it
// ("-0" reads as 0). Comparisons a table shows are made on these.
[[nodiscard]] double ShownReal(double value, int decimals);

}  // namespace ecoresults
