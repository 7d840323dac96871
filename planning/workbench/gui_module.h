// The window program of kavratrv is a module beside the program, loaded only when a
// window is to be opened: the headless modes then start without loading the Qt
// libraries, which took most of their start-up time.
#pragma once

namespace workbench {

// The module's file name (beside the program) and its entry, which runs the window
// program as RunGui does: `int KavratrvRunGui(int argc, char** argv)`.
inline constexpr const char* kGuiModuleFile = "kavratrv_gui.so";
inline constexpr const char* kRunGuiSymbol = "KavratrvRunGui";

}  // namespace workbench
