// Numbers as the tables and reports of the ecology program write them: right-justified
// in 12 characters with a fixed number of decimals, exactly as C's "%12.*f" prints
// (an exact binary tie goes to even, a small negative value rounding to zero is "-0").
#pragma once

#include <string>

namespace ecoresults {

inline constexpr int kRealWidth = 12;

[[nodiscard]] std::string FormatReal(double value, int decimals);

}  // namespace ecoresults
