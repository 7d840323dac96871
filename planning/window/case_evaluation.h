// Evaluates the cases a step is about to show, on the worker pool, with the wait cursor
// and, for a longer run, a progress dialog whose Cancel stops it: the cases done so far
// stay evaluated (their results only), the others as they were.
#pragma once

#include <vector>

#include "planning/data/case.h"
#include "planning/window/workbench_state.h"

class QWidget;

namespace workbench {

// Evaluates those of `cases` not evaluated yet. False when the user cancelled (the step is
// then not to be opened).
[[nodiscard]] bool CalculateCases(QWidget* parent, planning::CaseCalculator& calculator,
                                  const std::vector<planning::Case*>& cases);
// Every case of the state (the overview of all cases).
[[nodiscard]] bool CalculateAllCases(QWidget* parent, WorkbenchState& state);
// The cases of the MCA's alternatives (the MCA steps); true without an MCA.
[[nodiscard]] bool CalculateAlternatives(QWidget* parent, WorkbenchState& state);

}  // namespace workbench
