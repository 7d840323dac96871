// CSV text of the results of scenario x strategy pairs: a header
// "case,scenario,strategy,<p>0,...,<p>N-1", then one row per pair with every number
// printed as printf's "%.17g" prints it, so that a row read back gives the same doubles.
// Names holding a comma, a quote or a line break are quoted, with quotes doubled. The one
// quoting rule of every CSV the programs write.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace cli {

// One field (no separator): quoted, quotes doubled, when it holds a comma, a quote, a
// carriage return or a line feed; as it is otherwise.
void AppendCsvField(std::string& out, std::string_view text);
// The same field as a string.
[[nodiscard]] std::string CsvField(std::string_view text);
// One number as "%.17g" prints it (no separator).
void AppendCsvNumber(std::string& out, double value);

// The header line (with its line break); `valuePrefix` names the value columns.
std::string CsvHeader(std::string_view valuePrefix, std::size_t valueCount);

// Appends one row (with its line break) to `out`.
void AppendCsvRow(std::string& out, std::string_view caseName, std::string_view scenario,
                  std::string_view strategy, std::span<const double> values);

// Appends a row whose `valueCount` value fields are empty (results that do not exist).
void AppendCsvRowWithoutValues(std::string& out, std::string_view caseName,
                               std::string_view scenario, std::string_view strategy,
                               std::size_t valueCount);

}  // namespace cli
