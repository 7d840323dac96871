/*
 * Fixes the shared CSV writer to this program's layout: 42 results a case, in columns named from
 * the prefix "r".
 */
#include "planning/headless/results_csv.h"

#include "common/cli/results_csv.h"

namespace workbench {

std::string CsvHeader() {
    return cli::CsvHeader("r", kCsvResults);
}

void AppendCsvRow(std::string& out, std::string_view caseName, std::string_view scenario,
                  std::string_view strategy, const std::array<double, kCsvResults>& results) {
    cli::AppendCsvRow(out, caseName, scenario, strategy, results);
}

}  // namespace workbench
