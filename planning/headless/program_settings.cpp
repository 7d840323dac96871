/*
 * Turns two keys of the settings file into flags and locates the model-values file. The overload
 * taking user folders only picks the directory and hands it to the other one.
 */
#include "planning/headless/program_settings.h"

#include "common/core/file_io.h"
#include "common/core/profile_file.h"

namespace workbench {

ProgramSettings ReadProgramSettings(const std::filesystem::path& directory) {
    core::ProfileFile profile;
    (void)profile.Load(directory / kSettingsFile);  // missing: every key at its default
    ProgramSettings settings;
    // Compared with 1 rather than tested for non-zero: a stored 2 leaves both flags false, even
    // adapt with its default of 1.
    settings.adapt = profile.GetInt("Screen", "Adapt", 1) == 1;
    settings.modelDefinition = profile.GetInt("MODEL", "Define", 0) == 1;
    return settings;
}

ProgramSettings ReadProgramSettings(const core::UserFolders& user) {
    return ReadProgramSettings(core::SettingsFolder(core::ProgramDirectory(), user));
}

std::filesystem::path ModelValuesFile() {
    return core::FindShippedFile(core::ShippedKind::kData, kModelValuesFile)
        .value_or(core::ProgramDirectory() / kModelValuesFile);
}

}  // namespace workbench
