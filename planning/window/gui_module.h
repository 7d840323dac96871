// The window program of kavratrv is a module beside the program, loaded only when a
// window is to be opened: the headless modes then start without loading the Qt
// libraries, which took most of their start-up time. The module exports its entry and
// nothing else.
#pragma once

namespace workbench {

// The module's entry, which runs the window program as RunGui does; the arguments have
// been checked, and `userSelectionsFile` is the file named on the command line or null.
using RunGuiFunction = int(int argc, char** argv, const char* userSelectionsFile);

// The module's file name (beside the program) and the name of its entry.
inline constexpr const char* kGuiModuleFile = "kavratrv_gui.so";
inline constexpr const char* kRunGuiSymbol = "KavratrvRunGui";

}  // namespace workbench
