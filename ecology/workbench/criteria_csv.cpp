/*
 * Builds the CSV header and rows as text appended to a string; both take their number of criteria
 * columns from kCriteriaCount.
 */
#include "ecology/workbench/criteria_csv.h"

#include <cstdio>

namespace biobench {
namespace {

void AppendField(std::string& out, std::string_view text) {
    // Only a comma, quote or line break forces quoting; inner quotes are doubled, so a"b becomes
    // "a""b".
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

}  // namespace

std::string CsvHeader() {
    std::string h = "case,scenario,strategy";
    for (int i = 0; i < ecology::kCriteriaCount; ++i)
        h += ",c" + std::to_string(i);
    h.push_back('\n');
    return h;
}

void AppendCsvRow(std::string& out, std::string_view caseName, std::string_view scenario,
                  std::string_view strategy, const ecology::EcoCriteria* criteria) {
    AppendField(out, caseName);
    out.push_back(',');
    AppendField(out, scenario);
    out.push_back(',');
    AppendField(out, strategy);
    for (int i = 0; i < ecology::kCriteriaCount; ++i) {
        out.push_back(',');
        // Without criteria the commas are still written, keeping the row as wide as the header.
        if (criteria == nullptr)
            continue;
        // 17 significant digits let a double be read back exactly; the longest takes 24
        // characters.
        char buffer[40];
        const int n =
            std::snprintf(buffer, sizeof buffer, "%.17g", (*criteria)[static_cast<std::size_t>(i)]);
        out.append(buffer, static_cast<std::size_t>(n > 0 ? n : 0));
    }
    out.push_back('\n');
}

}  // namespace biobench
