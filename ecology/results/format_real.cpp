/*
 * Writes a number as fixed-point text and reads that same text back for comparisons, so both round
 * identically.
 */
#include "ecology/results/format_real.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace ecoresults {

std::string FormatReal(double value, int decimals) {
    decimals = std::clamp(decimals, 0, 20);
    char buffer[400];  // the largest double in fixed point is some 310 digits
    const int n = std::snprintf(buffer, sizeof buffer, "%12.*f", decimals, value);
    // snprintf returns the length it needed, which may exceed the buffer; the cap keeps the copy
    // within the 399 characters stored.
    return n < 0 ? std::string() : std::string(buffer, std::min<std::size_t>(n, sizeof buffer - 1));
}

double ShownReal(double value, int decimals) {
    const std::string text = FormatReal(value, decimals);
    // Adding 0.0 turns negative zero into plain zero.
    return text.empty() ? value : std::strtod(text.c_str(), nullptr) + 0.0;
}

}  // namespace ecoresults
