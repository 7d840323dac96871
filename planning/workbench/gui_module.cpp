/*
 * Exports the window program under an unmangled name that dlsym can find.
 */
#include "planning/workbench/gui_module.h"

#include "planning/workbench/gui.h"

extern "C" __attribute__((visibility("default"))) int KavratrvRunGui(int argc, char** argv) {
    return workbench::RunGui(argc, argv);
}
