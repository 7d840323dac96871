#include "common/cli/results_csv.h"

#include <charconv>

namespace cli {

void AppendCsvField(std::string& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out.append(text);
        return;
    }
    out.push_back('"');
    for (const char c : text) {
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

void AppendCsvNumber(std::string& out, double value) {
    // to_chars in the general format with a precision prints what printf's "%.17g"
    // prints, several times faster.
    char number[64];
    const auto [end, ec] =
        std::to_chars(number, number + sizeof number, value, std::chars_format::general, 17);
    if (ec == std::errc())
        out.append(number, end);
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
    AppendNames(out, caseName, scenario, strategy);
    for (const double v : values) {
        out.push_back(',');
        AppendCsvNumber(out, v);
    }
    out.push_back('\n');
}

void AppendCsvRowWithoutValues(std::string& out, std::string_view caseName,
                               std::string_view scenario, std::string_view strategy,
                               std::size_t valueCount) {
    AppendNames(out, caseName, scenario, strategy);
    out.append(valueCount, ',');
    out.push_back('\n');
}

}  // namespace cli
