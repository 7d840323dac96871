// What the window program's dialogs work on: the definitions, what start-up read
// (constants, RAM library, settings, printer font) and the settings file's path.
// Non-owning; RunGui owns them.
#pragma once

#include <filesystem>

#include "ecology/headless/program_setup.h"
#include "ecology/model/eco_definitions.h"

namespace biobench {

inline constexpr const char* kManualHelpFile = "KAVRABio.HLP";
inline constexpr const char* kInfoHelpFile = "KBioInfo.HLP";

struct WindowState {
    ecology::EcoDefinitions& definitions;
    ProgramSetup& setup;
    std::filesystem::path settingsPath;  // where the printer font is written at exit
};

}  // namespace biobench
