// kavratrv: the arguments are read and refused, if need be, before anything else; the
// headless modes run without any display; everything else opens the window program
// (or, in a build without the window layer, the headless evaluation).
#include <string>
#include <vector>

#include "planning/headless/command_line.h"
#include "planning/headless/explore_command.h"
#include "planning/headless/headless.h"

#ifdef KAVRATRV_HAS_GUI
#include "common/cli/exit_status.h"
#include "common/cli/module_loader.h"
#include "common/cli/program_output.h"
#include "planning/window/gui_module.h"

namespace {

// Loads the window program's module from beside the program and runs it.
int RunGuiModule(int argc, char** argv, const std::optional<std::string>& file) {
    const cli::ModuleEntry entry =
        cli::LoadModuleEntryBesideProgram(workbench::kGuiModuleFile, workbench::kRunGuiSymbol);
    if (!entry) {
        cli::Report("kavratrv", "the window program could not be started: " + entry.error);
        return cli::kExitBadInput;
    }
    return entry.As<workbench::RunGuiFunction>()(argc, argv, file ? file->c_str() : nullptr);
}

}  // namespace
#endif

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (workbench::IsRankCommand(args))
        return workbench::RunRankCommand(args);
    if (workbench::AsksForExplore(args))
        return workbench::RunExploreCommand(workbench::ParseExploreCommandLine(args));
    const workbench::ParsedCommandLine parsed = workbench::ParseCommandLine(args);
    if (parsed.headless)
        return workbench::RunHeadless(parsed);
#ifdef KAVRATRV_HAS_GUI
    return RunGuiModule(argc, argv, parsed.file);
#else
    return workbench::RunDefaultEvaluation(parsed.file);
#endif
}
