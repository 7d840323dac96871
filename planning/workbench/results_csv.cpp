/*
 * Builds the results table as CSV text, one header line and then one line per row appended to the
 * caller's string. Names are quoted only where they need it, and numbers carry enough digits to
 * read back as the same double.
 */
#include "planning/workbench/results_csv.h"

#include <charconv>

namespace workbench {
namespace {

void AppendField(std::string& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out.append(text);
        return;
    }
    out.push_back('"');
    for (const char c : text) {
        // A quote inside a quoted field is doubled: the name Dry "A" is written as "Dry ""A""".
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

}  // namespace

std::string CsvHeader() {
    std::string h = "case,scenario,strategy";
    for (int i = 0; i < kCsvResults; ++i)
        h += ",r" + std::to_string(i);
    h.push_back('\n');
    return h;
}

void AppendCsvRow(std::string& out, std::string_view caseName, std::string_view scenario,
                  std::string_view strategy, const std::array<double, kCsvResults>& results) {
    AppendField(out, caseName);
    out.push_back(',');
    AppendField(out, scenario);
    out.push_back(',');
    AppendField(out, strategy);
    // to_chars in the general format with a precision prints what printf's "%.17g"
    // prints, several times faster.
    char number[64];
    for (const double v : results) {
        const auto [end, ec] =
            std::to_chars(number, number + sizeof number, v, std::chars_format::general, 17);
        out.push_back(',');
        // The comma is already out, so a number that could not be formatted leaves an empty field
        // and the later columns keep their places.
        if (ec == std::errc())
            out.append(number, end);
    }
    out.push_back('\n');
}

}  // namespace workbench
