// The window program of kavrabio is a module beside the program, loaded only when a
// window is to be opened: the headless modes then start without the Qt libraries.
#pragma once

namespace biobench {

// The module's file name (beside the program) and its one export, which runs the
// window program as RunGui does, with the user-definitions file to open (null: the
// default one).
inline constexpr const char* kGuiModuleFile = "kavrabio_gui.so";
inline constexpr const char* kRunGuiSymbol = "KavrabioRunGui";

using RunGuiFunction = int(int argc, char** argv, const char* file);

}  // namespace biobench
