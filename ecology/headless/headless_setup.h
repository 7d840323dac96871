// What every headless mode of kavrabio does first: read the program's setup (the
// settings file, the constants, the RAM library) and the user definitions (a file, or
// the predefined set), reporting a failure on standard error. Shared by the program
// and its report module.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "ecology/headless/program_setup.h"
#include "ecology/model/eco_computation.h"
#include "ecology/model/eco_definitions.h"

namespace biobench {

// One line on standard error, prefixed "kavrabio: ".
void Report(const std::string& message);

// Where the settings file is read: beside the program, or the user's folder for an
// installed program.
[[nodiscard]] std::filesystem::path SettingsFolder();

using RunWithDefinitions = std::function<int(ecology::EcoDefinitions&, const ProgramSetup&,
                                             const ecology::EcoComputation&)>;

// Reads the program's setup and the definitions (`input`, or the predefined set), then
// runs `run` on them; the bad-input status when either cannot be read.
int WithDefinitions(const std::optional<std::string>& input, const RunWithDefinitions& run);

}  // namespace biobench
