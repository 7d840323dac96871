/*
 * Wraps RunGui in a plain function with C-style arguments and exports it as the module's entry.
 */
#include "planning/window/gui_module.h"

#include <optional>
#include <string>
#include <type_traits>

#include "common/cli/module_entry.h"
#include "planning/window/gui.h"

namespace {

int RunGuiEntry(int argc, char** argv, const char* userSelectionsFile) {
    // Null must become nullopt here, since a std::string cannot be built from a null pointer.
    return workbench::RunGui(argc, argv,
                             userSelectionsFile != nullptr
                                 ? std::optional<std::string>(userSelectionsFile)
                                 : std::nullopt);
}

// The entry has the type the program calls it by.
static_assert(std::is_same_v<decltype(RunGuiEntry), workbench::RunGuiFunction>);

}  // namespace

KAVRA_MODULE_ENTRY(KavratrvRunGui, RunGuiEntry);
