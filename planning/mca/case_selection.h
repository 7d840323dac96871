// MCA step 2's rule for the selected cases: all share one scenario or all share one
// strategy, and none is listed twice.
#pragma once

#include <vector>

#include "planning/mca/mca_model.h"

namespace mca {

enum class SelectionProblem { kNone, kMixed, kRepeated };

[[nodiscard]] SelectionProblem CheckCaseSelection(const std::vector<SelectedCase>& listed,
                                                  const SelectedCase& added);

}  // namespace mca
