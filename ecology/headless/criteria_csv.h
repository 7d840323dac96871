// CSV text of ecology criteria: a header "case,scenario,strategy,c0,...,c12", then one
// row per case with every number printed to 17 significant digits, so a row read back
// gives the same doubles. Names holding a comma, a quote or a line break are quoted;
// the criteria of a case that could not be computed are left empty.
#pragma once

#include <string>
#include <string_view>

#include "ecology/model/eco_criteria.h"

namespace biobench {

std::string CsvHeader();

// Appends one row (with its line break) to `out`; `criteria` null: empty fields.
void AppendCsvRow(std::string& out, std::string_view caseName, std::string_view scenario,
                  std::string_view strategy, const ecology::EcoCriteria* criteria);

}  // namespace biobench
