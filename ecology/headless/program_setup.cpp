#include "ecology/headless/program_setup.h"

#include "common/core/profile_file.h"
#include "ecology/model/default_constants.h"

namespace biobench {

void LoadProgramSetup(const std::filesystem::path& directory, ProgramSetup& setup,
                      const std::optional<std::filesystem::path>& settingsDirectory) {
    core::ProfileFile settings;
    // Missing: every key at its default.
    (void)settings.Load(settingsDirectory.value_or(directory) / kSettingsFile);
    setup.streamOptions.define = settings.GetInt("MODEL", "Define", 0) == 1;
    setup.streamOptions.recalc = settings.GetInt("MODEL", "Recalc", 0) == 1;
    setup.adapt = settings.GetInt("Screen", "Adapt", 1) == 1;
    setup.printerFont = ecology::ReadPrinterFont(settings);

    const ecology::DefaultConstantsStatus status =
        ecology::LoadDefaultConstants(directory, setup.model, setup.ram);
    if (status.ramFound && !status.ram.ok) {
        setup.warnings.push_back(std::string(ecology::kDefaultRamConstantsFile) + ": " +
                                 status.ram.message + " (" + status.ram.detail + ")");
    }
    if (status.modelFound && !status.model.ok) {
        setup.warnings.push_back(std::string(ecology::kDefaultModelConstantsFile) + ": " +
                                 status.model.message + " (" + status.model.detail + ")");
    }
    setup.library = ecology::RamLibrary::LoadFor(directory);
}

}  // namespace biobench
