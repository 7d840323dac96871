#include "planning/workbench/program_settings.h"

#include "common/core/file_io.h"
#include "common/core/profile_file.h"

namespace workbench {

std::filesystem::path SettingsPath() {
    return core::ProgramDirectory() / "kavratrv.INI";
}

ProgramSettings ReadProgramSettings(const std::filesystem::path& path, ui::OsVersion version) {
    core::ProfileFile profile;
    (void)profile.Load(path);
    ProgramSettings settings;
    const bool adapt = profile.GetInt("Screen", "Adapt", 1) == 1;
    settings.adapt = ui::EffectiveAdaptFlag(adapt, ui::AdaptVariant::Planning, version);
    settings.modelDefinition = profile.GetInt("MODEL", "Define", 0) == 1;
    return settings;
}

}  // namespace workbench
