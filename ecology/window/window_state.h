// What the window program's dialogs work on: the definitions, what start-up read
// (constants, RAM library, settings, printer font), the settings file's path and the
// file the definitions came from.
// Non-owning; RunGui owns them.
#pragma once

#include <filesystem>

#include "ecology/headless/program_setup.h"
#include "ecology/model/eco_definitions.h"
#include "ecology/results/evaluation_workbook.h"

namespace biobench {

inline constexpr const char* kManualHelpFile = "KAVRABio.HLP";
inline constexpr const char* kInfoHelpFile = "KBioInfo.HLP";

struct WindowState {
    ecology::EcoDefinitions& definitions;
    ProgramSetup& setup;
    std::filesystem::path settingsPath;  // where the printer font is written at exit
    // The user-definitions file last read or saved; empty: the predefined set.
    std::filesystem::path file = {};
    // Where start-up read the default constants files.
    std::filesystem::path programDirectory = {};
};

// Where the state's tables come from, for their exports' provenance.
[[nodiscard]] ecoresults::EcologySource ExportSource(const WindowState& state);
// The provenance of a table of cases, as the window's exports write it.
[[nodiscard]] exporting::ProvenanceSource ProvenanceFor(const WindowState& state);

}  // namespace biobench
