// kavrabio: the ecology training program. Without arguments it opens the window
// program (a module loaded only then); with arguments it runs a headless mode, which
// needs no display. A build without the window layer evaluates the predefined cases.
#include <optional>
#include <string>
#include <vector>

#include "ecology/headless/command_line.h"
#include "ecology/headless/headless.h"
#include "ecology/headless/picture_info.h"
#include "ecology/headless/report_command_line.h"

#ifdef KAVRABIO_HAS_GUI
#include "common/cli/module_loader.h"
#include "common/cli/program_output.h"
#include "ecology/window/gui_module.h"

namespace {

int RunGuiModule(int argc, char** argv, const std::optional<std::string>& file) {
    const cli::ModuleEntry entry =
        cli::LoadModuleEntryBesideProgram(biobench::kGuiModuleFile, biobench::kRunGuiSymbol);
    if (!entry) {
        cli::Report("kavrabio", "the window program could not be started: " + entry.error);
        return biobench::kExitBadInput;
    }
    return entry.As<biobench::RunGuiFunction>()(argc, argv, file ? file->c_str() : nullptr);
}

}  // namespace
#endif

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (const auto status = biobench::RunPictureInfo(args))
        return *status;
#ifdef KAVRABIO_HAS_GUI
    // No mode asked for: the window, with the file named (kavrabio FILE.KAV).
    if (!biobench::IsReportCommand(args)) {
        const biobench::ParsedCommandLine parsed = biobench::ParseWindowCommandLine(args);
        if (!parsed.headless)
            return RunGuiModule(argc, argv, parsed.file);
    }
#endif
    return biobench::RunHeadless(args);
}
