// The export of the overview of all cases: its rows as the overview holds them (case,
// scenario, strategy, the eight headline results at the decimals the table shows),
// with the provenance of those cases. The window's "Export..." of the overview and
// `kavratrv --evaluate --xlsx` write this workbook.
#pragma once

#include <ctime>

#include "common/export/workbook.h"
#include "planning/export/case_overview.h"
#include "planning/export/planning_provenance.h"

namespace planning_export {

inline constexpr const char* kOverviewSheet = "Overview of all cases";

[[nodiscard]] exporting::Workbook OverviewWorkbook(const workbench::CaseOverview& overview,
                                                   const PlanningSource& source,
                                                   std::time_t exported);

}  // namespace planning_export
