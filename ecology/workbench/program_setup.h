// What every mode of kavrabio reads at start-up from the program's directory: the
// settings file kavrabio.INI ("Define" and "Recalc" of section [MODEL]; for the window
// "Screen"/"Adapt" and the printer font), the default constants files and the RAM
// library. Owned by main and passed down; read-only while
// cases are computed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ecology/model/eco_computation.h"
#include "ecology/model/eco_model_constants.h"
#include "ecology/model/eco_stream_options.h"
#include "ecology/model/ram_constants.h"
#include "ecology/model/ram_library.h"
#include "ecology/workbench/printer_font.h"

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
    PrinterFont printerFont;
    // Non-fatal notes for standard error (a constants file read only in part).
    std::vector<std::string> warnings;

    [[nodiscard]] ecology::EcoComputation Computation() const {
        return ecology::EcoComputation(model, ram, library.Function());
    }
};

// Reads everything from `directory` (normally core::ProgramDirectory()).
void LoadProgramSetup(const std::filesystem::path& directory, ProgramSetup& setup);

}  // namespace biobench
