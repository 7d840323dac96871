// The program's settings file "kavratrv.INI" beside the program, as both the window
// program and the headless modes read it: "Screen"/"Adapt" (default 1; only 1 turns
// adaptation on) and "MODEL"/"Define" (default 0; 1 turns model-definition mode on).
// Only read. The window program applies the operating-system version rule to the adapt
// setting (ui::EffectiveAdaptFlag).
#pragma once

#include <filesystem>

namespace workbench {

inline constexpr const char* kSettingsFile = "kavratrv.INI";

struct ProgramSettings {
    bool adapt = true;             // "Screen"/"Adapt" = 1, before the version rule
    bool modelDefinition = false;  // "MODEL"/"Define" = 1
};

// Reads `directory` / kSettingsFile (normally in core::ProgramDirectory()). A missing
// file or key gives the defaults.
[[nodiscard]] ProgramSettings ReadProgramSettings(const std::filesystem::path& directory);

}  // namespace workbench
