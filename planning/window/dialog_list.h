// Every dialog of the planning program, the MCA's and the engine's included, each built
// with a minimal context on `state` (the predefined objects will do). The resources test
// builds every one with its bindings checked; the screenshots render every one. The list
// holds what the dialogs borrow, so it outlives each dialog made from it.
#pragma once

#include "common/ui/dialog_list.h"
#include "planning/window/workbench_state.h"

namespace workbench {

[[nodiscard]] ui::DialogList EveryDialog(WorkbenchState& state);

}  // namespace workbench
