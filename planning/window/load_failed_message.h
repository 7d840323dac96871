// The message for a user-selections file that could not be read, whether chosen in the
// main menu or named on the command line.
#pragma once

#include "common/core/file_io.h"

class QWidget;

namespace workbench {

void ShowLoadFailed(QWidget* parent, const core::IoStatus& status);

}  // namespace workbench
