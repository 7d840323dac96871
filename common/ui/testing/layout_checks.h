// Checks of every dialog layout a program's resources hold, shared by the programs'
// resource tests: each dialog adapts to four screens with every control inside it, and
// at the designed size every caption, label and grid column title is shown in full and
// every picture button has a tip. Failures are reported through QTest, so call them
// from a test function.
#pragma once

#include "common/ui/dialog_environment.h"

namespace ui::testing {

// `base` gives the variant (and the rest of the environment) the program runs with.
void CheckEveryDialogAdapts(const DialogEnvironment& base);
void CheckTextsFitTheirControls();

}  // namespace ui::testing
