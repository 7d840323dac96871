// Helpers shared by the fuzz targets: a check that stops the run with a reason, a scratch
// folder of this fuzzing process for the readers that take a path, and the RAM
// calculation linked in (the programs load it from librisklib.so).
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "risklib/ram_layout.h"

namespace fuzz {

// Stops the run (a finding) when `ok` is false.
void Check(bool ok, std::string_view what);

// Writes `bytes` to a file of that name in this process's scratch folder (removed at
// exit) and returns its path.
std::filesystem::path WriteScratch(std::string_view name, std::span<const std::uint8_t> bytes);
std::filesystem::path ScratchPath(std::string_view name);

// CALCULATERAM with the given constants prepared as the library prepares them at load.
void SetRamConstants(const core::RamConstantValues& values);
void CalculateRam(const core::IntensityTable* intensities, core::RamResult* result,
                  double TrendFactor, double TimeHorizon);

}  // namespace fuzz
