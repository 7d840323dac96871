// The program's settings file "kavratrv.INI", as both the window program and the
// headless modes read it, beside the program (or in the user's configuration folder,
// core::SettingsFolder): "Screen"/"Adapt" (default 1; only 1 turns
// adaptation on) and "MODEL"/"Define" (default 0; 1 turns model-definition mode on).
// Only read. The window program applies the operating-system version rule to the adapt
// setting (ui::EffectiveAdaptFlag).
#pragma once

#include <filesystem>

#include "common/core/program_folders.h"

namespace workbench {

inline constexpr const char* kSettingsFile = "kavratrv.INI";
inline constexpr const char* kModelValuesFile = "TERVIK.VAL";

struct ProgramSettings {
    bool adapt = true;             // "Screen"/"Adapt" = 1, before the version rule
    bool modelDefinition = false;  // "MODEL"/"Define" = 1
};

// Reads `directory` / kSettingsFile (normally in core::ProgramDirectory()). A missing
// file or key gives the defaults.
[[nodiscard]] ProgramSettings ReadProgramSettings(const std::filesystem::path& directory);

// The settings of the running program: from core::SettingsFolder of its folder and `user`.
[[nodiscard]] ProgramSettings ReadProgramSettings(const core::UserFolders& user);

// The model-values file of the running program: "TERVIK.VAL" beside it, else in the
// install layout's data folder; the path beside it when there is none (it then reads as
// missing, and the built-in values apply).
[[nodiscard]] std::filesystem::path ModelValuesFile();

}  // namespace workbench
