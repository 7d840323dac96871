// The message for a user-selections file that could not be read, whether chosen in the
// main menu or named on the command line.
#pragma once

#include "common/core/file_io.h"

class QWidget;

namespace workbench {

// `atStart`: the file named on the command line, when there is no work yet to keep and
// the program starts with the predefined objects instead.
void ShowLoadFailed(QWidget* parent, const core::IoStatus& status, bool atStart = false);

}  // namespace workbench
