// Every dialog of the ecology program, the result views' included, each built with a
// minimal context on `state` (the predefined definitions will do; with a computation set,
// the result views show computed cases). The resources test builds every one with its
// bindings checked; the screenshots render every one. The list holds what the dialogs
// borrow, so it outlives each dialog made from it.
#pragma once

#include "common/ui/dialog_list.h"
#include "ecology/window/window_state.h"

namespace biobench {

[[nodiscard]] ui::DialogList EveryDialog(WindowState& state);

}  // namespace biobench
