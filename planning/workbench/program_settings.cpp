/*
 * Turns two keys of the settings file into flags, each switched on only by the exact value 1, so
 * that 2 means off.
 */
#include "planning/workbench/program_settings.h"

#include "common/core/profile_file.h"

namespace workbench {

ProgramSettings ReadProgramSettings(const std::filesystem::path& directory) {
    core::ProfileFile profile;
    (void)profile.Load(directory / kSettingsFile);  // missing: every key at its default
    ProgramSettings settings;
    settings.adapt = profile.GetInt("Screen", "Adapt", 1) == 1;
    settings.modelDefinition = profile.GetInt("MODEL", "Define", 0) == 1;
    return settings;
}

}  // namespace workbench
