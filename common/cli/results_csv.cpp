/*
 * Builds CSV text by appending to a string: a header, rows with values, and rows whose values are
 * left blank. Names go through AppendCsvField, which quotes them where needed, while numbers are
 * written without quotes. For the columns to line up, the header and both kinds of row must be
 * given the same number of values.
 */
#include "common/cli/results_csv.h"

#include "common/cli/seventeen_digits.h"

namespace cli {

void AppendCsvField(std::string& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out.append(text);
        return;
    }
    // A quote inside the text is doubled, so a"b becomes "a""b".
    out.push_back('"');
    for (const char c : text) {
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

std::string CsvField(std::string_view text) {
    std::string field;
    AppendCsvField(field, text);
    return field;
}

void AppendCsvNumber(std::string& out, double value) {
    char number[kSeventeenDigitsMax];
    out.append(number, WriteSeventeenDigits(number, value));
}

namespace {

void AppendNames(std::string& out, std::string_view caseName, std::string_view scenario,
                 std::string_view strategy) {
    AppendCsvField(out, caseName);
    out.push_back(',');
    AppendCsvField(out, scenario);
    out.push_back(',');
    AppendCsvField(out, strategy);
}

}  // namespace

// With prefix "d" and a count of 2 the line ends in ",d0,d1"; the prefix goes in unquoted.
std::string CsvHeader(std::string_view valuePrefix, std::size_t valueCount) {
    std::string h = "case,scenario,strategy";
    for (std::size_t i = 0; i < valueCount; ++i) {
        h.push_back(',');
        h.append(valuePrefix);
        h += std::to_string(i);
    }
    h.push_back('\n');
    return h;
}

void AppendCsvRow(std::string& out, std::string_view caseName, std::string_view scenario,
                  std::string_view strategy, std::span<const double> values) {
    // One allocation for a row of typical numbers rather than a string growing by halves.
    out.reserve(out.size() + caseName.size() + scenario.size() + strategy.size() + 4 +
                values.size() * 24);
    AppendNames(out, caseName, scenario, strategy);
    // Slot 0 keeps the comma for the whole loop and the digits go in from slot 1, so one append
    // writes both.
    char number[kSeventeenDigitsMax + 1];
    number[0] = ',';
    for (const double v : values)
        out.append(number, WriteSeventeenDigits(number + 1, v));
    out.push_back('\n');
}

void AppendCsvRowWithoutValues(std::string& out, std::string_view caseName,
                               std::string_view scenario, std::string_view strategy,
                               std::size_t valueCount) {
    AppendNames(out, caseName, scenario, strategy);
    // A count of 3 adds ",,,", which is three empty fields, since each comma opens one.
    out.append(valueCount, ',');
    out.push_back('\n');
}

}  // namespace cli
