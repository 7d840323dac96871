#include "planning/workbench/results_csv.h"

#include <cstdio>

namespace workbench {
namespace {

void AppendField(std::string& out, std::string_view text) {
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
    char number[32];
    for (const double v : results) {
        const int n = std::snprintf(number, sizeof number, "%.17g", v);
        out.push_back(',');
        if (n > 0)
            out.append(number, static_cast<std::size_t>(n));
    }
    out.push_back('\n');
}

}  // namespace workbench
