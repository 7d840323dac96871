// The export of an exploration's summary: the rows of summary.csv (per strategy and
// result value the count, minimum, percentiles, maximum and mean over the sampled
// futures, and per strategy its score, share of first places and largest regret) at full
// precision, with the provenance of the planning state, the definitions of the explored
// strategies and how the futures were sampled and ranked.
#pragma once

#include <ctime>

#include "common/export/workbook.h"
#include "planning/engine/exploration/exploration_part.h"
#include "planning/export/planning_provenance.h"

namespace planning_export {

inline constexpr const char* kExplorationSheet = "Exploration summary";

[[nodiscard]] exporting::Workbook ExplorationWorkbook(const engine::ExplorationPart& run,
                                                      const PlanningSource& source,
                                                      std::time_t exported);

}  // namespace planning_export
