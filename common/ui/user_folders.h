// The user's configuration and data folders as the window programs see them: Qt's
// standard locations, "kavra" below each, taken only when absolute (program_folders.h
// says when a program uses them).
#pragma once

#include "common/core/program_folders.h"

namespace ui {

core::UserFolders UserFolders();

}  // namespace ui
