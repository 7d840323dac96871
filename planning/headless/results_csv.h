// CSV text of case results: a header "case,scenario,strategy,r0,...,r41", then one row
// per case with every number printed to 17 significant digits, so that a row read back
// gives the same doubles. Names holding a comma, a quote or a line break are quoted.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace workbench {

inline constexpr int kCsvResults = 42;

std::string CsvHeader();

// Appends one row (with its line break) to `out`.
void AppendCsvRow(std::string& out, std::string_view caseName, std::string_view scenario,
                  std::string_view strategy, const std::array<double, kCsvResults>& results);

}  // namespace workbench
