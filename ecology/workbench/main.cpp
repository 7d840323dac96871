// kavrabio: the ecology training program. Without arguments it opens the window
// program (a module loaded only then); with arguments it runs a headless mode, which
// needs no display. A build without the window layer evaluates the predefined cases.
#include <string>
#include <vector>

#include "ecology/workbench/headless.h"
#include "ecology/workbench/picture_info.h"

#ifdef KAVRABIO_HAS_GUI
#include "common/cli/module_loader.h"
#include "common/cli/program_output.h"
#include "ecology/workbench/gui_module.h"

namespace {

int RunGuiModule(int argc, char** argv) {
    const cli::ModuleSymbol entry =
        cli::LoadModuleSymbolBesideProgram(biobench::kGuiModuleFile, biobench::kRunGuiSymbol);
    if (entry.address == nullptr) {
        cli::Report("kavrabio", "the window program could not be started: " + entry.error);
        return biobench::kExitBadInput;
    }
    return reinterpret_cast<int (*)(int, char**)>(entry.address)(argc, argv);
}

}  // namespace
#endif

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
#ifdef KAVRABIO_HAS_GUI
    if (args.empty())
        return RunGuiModule(argc, argv);
#endif
    if (const auto status = biobench::RunPictureInfo(args))
        return *status;
    return biobench::RunHeadless(args);
}
