#include "ecology/window/gui_module.h"

#include <type_traits>

#include "common/cli/module_entry.h"
#include "ecology/window/gui.h"

namespace {

int RunGuiEntry(int argc, char** argv, const char* file) {
    return biobench::RunGui(argc, argv,
                            file ? std::optional<std::string>(file) : std::optional<std::string>());
}

// The entry has the type the program calls it by.
static_assert(std::is_same_v<decltype(RunGuiEntry), biobench::RunGuiFunction>);

}  // namespace

KAVRA_MODULE_ENTRY(KavrabioRunGui, RunGuiEntry);
