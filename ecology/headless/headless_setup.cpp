/*
 * Builds what a mode works on, runs the mode and passes its exit status back. Setup, computation
 * and definitions are locals of WithDefinitions, made in that order, so the definitions are
 * destroyed before the computation they point to. A mode must not keep references to them once it
 * returns.
 */
#include "ecology/headless/headless_setup.h"

#include "common/cli/exit_status.h"
#include "common/cli/program_output.h"
#include "common/core/file_io.h"
#include "common/core/program_folders.h"
#include "ecology/model/user_definitions_file.h"

namespace biobench {

void Report(const std::string& message) {
    cli::Report("kavrabio", message);
}

std::filesystem::path SettingsFolder() {
    const std::filesystem::path programDir = core::ProgramDirectory();
    return core::SettingsFolder(
        programDir, core::UserFolders::FromEnvironment(core::UserEnvironment::Current()));
}

int WithDefinitions(const std::optional<std::string>& input, const RunWithDefinitions& run) {
    ProgramSetup setup;
    LoadProgramSetup(core::ProgramDirectory(), setup, SettingsFolder(),
                     core::UserFolders::FromEnvironment(core::UserEnvironment::Current()));
    for (const std::string& warning : setup.warnings)
        Report("warning: " + warning);
    // Warnings let the run go on, but an unbound library ends it here, because the computation
    // below is made from the library's function.
    if (!setup.library.IsBound()) {
        Report("Unable to load RISKLIB: " + setup.library.Error());
        return cli::kExitBadInput;
    }
    const ecology::EcoComputation computation = setup.Computation();
    ecology::EcoDefinitions definitions;
    definitions.SetComputation(&computation);
    // Only the absence of a file selects the predefined set. A file that cannot be read ends the
    // run, so results of the predefined set never stand in for the user's.
    if (input) {
        const core::IoStatus status =
            ecology::LoadUserDefinitions(*input, setup.streamOptions, definitions);
        if (!status) {
            Report("cannot read the user definitions: " + status.message);
            return cli::kExitBadInput;
        }
    } else {
        definitions.CreatePredefinedSet();
    }
    return run(definitions, setup, computation);
}

}  // namespace biobench
