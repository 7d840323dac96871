/*
 * Fills a ProgramSetup in steps that build on each other: settings, choice of the RAM constants
 * file, constants, then the library. No problem stops it; notes are added to the warnings, and the
 * caller has to check whether the library is bound.
 */
#include "ecology/headless/program_setup.h"

#include "common/core/profile_file.h"
#include "ecology/model/default_constants.h"

namespace biobench {

void LoadProgramSetup(const std::filesystem::path& directory, ProgramSetup& setup,
                      const std::optional<std::filesystem::path>& settingsDirectory,
                      const core::UserFolders& user) {
    core::ProfileFile settings;
    // Missing: every key at its default.
    (void)settings.Load(settingsDirectory.value_or(directory) / kSettingsFile);
    // Only the value 1 turns these on: a missing key gives 0, and a 2 counts as off too.
    setup.streamOptions.define = settings.GetInt("MODEL", "Define", 0) == 1;
    setup.streamOptions.recalc = settings.GetInt("MODEL", "Recalc", 0) == 1;
    setup.adapt = settings.GetInt("Screen", "Adapt", 1) == 1;
    setup.printerFont = ecology::ReadPrinterFont(settings);

    setup.ramFiles = ecology::RamConstantsFilesFor(directory, user);
    ecology::DefaultConstantsStatus status =
        ecology::LoadDefaultConstants(directory, setup.ramFiles.read, setup.model, setup.ram);
    // The second load replaces the whole status, so the checks below speak of the shipped file.
    // Setting `read` back also keeps the last step from giving the damaged copy to the library.
    if (setup.ramFiles.read != setup.ramFiles.shipped && !status.ram.ok) {
        // A damaged user's copy: the shipped file, which the library has read too.
        setup.warnings.push_back(setup.ramFiles.read.string() + ": " + status.ram.message);
        setup.ramFiles.read = setup.ramFiles.shipped;
        status =
            ecology::LoadDefaultConstants(directory, setup.ramFiles.read, setup.model, setup.ram);
    }
    // A file that is not there passes without a warning; only one that was found but not read
    // properly is reported.
    if (status.ramFound && !status.ram.ok) {
        setup.warnings.push_back(std::string(ecology::kDefaultRamConstantsFile) + ": " +
                                 status.ram.message + " (" + status.ram.detail + ")");
    }
    if (status.modelFound && !status.model.ok) {
        setup.warnings.push_back(std::string(ecology::kDefaultModelConstantsFile) + ": " +
                                 status.model.message + " (" + status.model.detail + ")");
    }
    // Loaded after the choice of constants file is settled, so that program and library are
    // pointed at the same one.
    setup.library = ecology::RamLibrary::LoadFor(directory);
    // The library read the shipped file at load; the user's copy replaces it there too.
    if (setup.library.IsBound() && setup.ramFiles.read != setup.ramFiles.shipped &&
        !setup.library.UseConstantsFile(setup.ramFiles.read)) {
        setup.warnings.push_back(setup.ramFiles.read.string() +
                                 ": the RAM library could not read it whole");
    }
}

}  // namespace biobench
