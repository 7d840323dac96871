// kavratrv: the headless modes run without any display; everything else opens the
// window program (or, in a build without the window layer, the headless evaluation).
#include "planning/workbench/headless.h"

#ifdef KAVRATRV_HAS_GUI
#include <dlfcn.h>

#include <filesystem>
#include <string>

#include "common/cli/exit_status.h"
#include "common/cli/program_output.h"
#include "common/core/file_io.h"
#include "planning/workbench/gui_module.h"

namespace {

// Loads the window program's module from beside the program and runs it. The module is
// never unloaded: the Qt libraries it brought stay until the program ends.
int RunGuiModule(int argc, char** argv) {
    // Only ever by absolute path: a bare name would make dlopen search the library path.
    const std::filesystem::path directory = core::ProgramDirectory();
    if (directory.empty()) {
        cli::Report("kavratrv",
                    "the window program could not be started: the program's "
                    "directory is unknown");
        return cli::kExitBadInput;
    }
    const std::string path = (directory / workbench::kGuiModuleFile).string();
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = module != nullptr ? ::dlsym(module, workbench::kRunGuiSymbol) : nullptr;
    if (entry == nullptr) {
        const char* why = ::dlerror();
        cli::Report("kavratrv", "the window program could not be started: " +
                                    std::string(why != nullptr ? why : path));
        return cli::kExitBadInput;
    }
    return reinterpret_cast<int (*)(int, char**)>(entry)(argc, argv);
}

}  // namespace
#endif

int main(int argc, char** argv) {
    if (const auto status = workbench::RunHeadless(argc, argv))
        return *status;
#ifdef KAVRATRV_HAS_GUI
    return RunGuiModule(argc, argv);
#else
    return workbench::RunDefaultEvaluation();
#endif
}
