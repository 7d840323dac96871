/*
 * Both functions pass the same criteria count to the shared CSV code, so a row without values is
 * built for as many criteria as the header names.
 */
#include "ecology/headless/criteria_csv.h"

#include "common/cli/results_csv.h"

namespace biobench {

std::string CsvHeader() {
    return cli::CsvHeader("c", ecology::kCriteriaCount);
}

void AppendCsvRow(std::string& out, std::string_view caseName, std::string_view scenario,
                  std::string_view strategy, const ecology::EcoCriteria* criteria) {
    if (criteria != nullptr)
        cli::AppendCsvRow(out, caseName, scenario, strategy, *criteria);
    else
        cli::AppendCsvRowWithoutValues(out, caseName, scenario, strategy, ecology::kCriteriaCount);
}

}  // namespace biobench
