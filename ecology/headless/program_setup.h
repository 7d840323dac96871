// What every mode of kavrabio reads at start-up: the settings file kavrabio.INI (in
// core::SettingsFolder: "Define" and "Recalc" of section [MODEL]; for the window
// "Screen"/"Adapt" and the printer font), and from the program's directory the default
// constants files and the RAM library (there or in the install layout). Owned by main
// and passed down; read-only while
// cases are computed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/core/program_folders.h"
#include "ecology/model/default_constants.h"
#include "ecology/model/eco_computation.h"
#include "ecology/model/eco_model_constants.h"
#include "ecology/model/eco_stream_options.h"
#include "ecology/model/printer_font.h"
#include "ecology/model/ram_constants.h"
#include "ecology/model/ram_library.h"

namespace biobench {

inline constexpr const char* kSettingsFile = "kavrabio.INI";

struct ProgramSetup {
    ecology::EcoModelConstants model;
    ecology::RamConstants ram;
    ecology::RamLibrary library;
    ecology::EcoStreamOptions streamOptions;
    // "Screen"/"Adapt" (default 1): only 1 turns the window's adaptation on. The
    // ecology program has no operating-system version rule.
    bool adapt = true;
    ecology::PrinterFont printerFont;
    // The "KAVRABIO.RAM" the program and the library read, and where it is saved.
    ecology::RamConstantsFiles ramFiles;
    // Non-fatal notes for standard error (a constants file read only in part).
    std::vector<std::string> warnings;

    [[nodiscard]] ecology::EcoComputation Computation() const {
        return ecology::EcoComputation(model, ram, library.Function());
    }
};

// Reads everything from `directory` (normally core::ProgramDirectory()), the settings
// from `settingsDirectory` when given, the user's copy of "KAVRABIO.RAM" from `user`'s
// data folder when the program keeps no files beside itself.
void LoadProgramSetup(const std::filesystem::path& directory, ProgramSetup& setup,
                      const std::optional<std::filesystem::path>& settingsDirectory = {},
                      const core::UserFolders& user = {});

}  // namespace biobench
