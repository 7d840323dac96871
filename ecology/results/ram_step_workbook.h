// The export of a RAM step's table (dialog 1600, steps 3 to 5): the areas down, the
// step's one or two values across at the table's four decimals, and the provenance of
// the analysed case with the step and the species the table is of.
#pragma once

#include <ctime>

#include "common/export/workbook.h"
#include "ecology/results/ram_steps.h"

namespace ecoresults {

inline constexpr const char* kRamStepSheet = "RAM results";

// `step` is the step's radio (kStepIntegrated ... kStepDistribution).
[[nodiscard]] exporting::Workbook RamStepWorkbook(const StepSummary& summary, int step,
                                                  exporting::Provenance provenance,
                                                  std::time_t exported);

}  // namespace ecoresults
