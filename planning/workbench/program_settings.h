// The program's settings file "kavratrv.INI" beside the program: "Screen"/"Adapt"
// (default 1; only 1 turns adaptation on, and the version rule may force it off) and
// "MODEL"/"Define" (default 0; 1 turns model-definition mode on). Only read.
#pragma once

#include <filesystem>

#include "common/ui/adaptation.h"

namespace workbench {

struct ProgramSettings {
    bool adapt = false;            // after the version rule
    bool modelDefinition = false;  // "MODEL"/"Define" = 1
};

// Program directory + "kavratrv.INI".
std::filesystem::path SettingsPath();

// A missing file or key gives the defaults.
ProgramSettings ReadProgramSettings(const std::filesystem::path& path, ui::OsVersion version);

}  // namespace workbench
