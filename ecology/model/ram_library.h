// Binding of the RAM library: loads "librisklib.so" by absolute path (beside the
// program or in the install layout, never from the current directory or the library
// search path) and binds its one export CALCULATERAM. A missing library or symbol
// leaves the binding empty with a reason a user can read.
//
// A bound library is read-only after loading, so Calculate may be called from several
// threads at once.
#pragma once

#include <filesystem>
#include <string>

#include "risklib/ram_layout.h"

namespace ecology {

inline constexpr const char* kRamLibraryFileName = "librisklib.so";

class RamLibrary {
  public:
    RamLibrary() = default;  // unbound
    ~RamLibrary();
    RamLibrary(const RamLibrary&) = delete;
    RamLibrary& operator=(const RamLibrary&) = delete;
    RamLibrary(RamLibrary&& other) noexcept;
    RamLibrary& operator=(RamLibrary&& other) noexcept;

    // Loads the library beside the running program (core::ProgramDirectory()).
    [[nodiscard]] static RamLibrary LoadBesideProgram();
    // Loads the library beside a program in `programDirectory` (absolute), or from the
    // install layout's library folder (core::FindShippedFile).
    [[nodiscard]] static RamLibrary LoadFor(const std::filesystem::path& programDirectory);
    // Loads the library at `path`, which must be absolute.
    [[nodiscard]] static RamLibrary LoadFrom(const std::filesystem::path& path);

    [[nodiscard]] bool IsBound() const { return function_ != nullptr; }
    // Why the library is unbound; empty when bound.
    [[nodiscard]] const std::string& Error() const { return error_; }
    [[nodiscard]] core::CalculateRamFunction Function() const { return function_; }

    // Makes the library read its constants from `path` (absolute) instead of the file
    // beside it; true when the file was read whole. Call before the first Calculate.
    [[nodiscard]] bool UseConstantsFile(const std::filesystem::path& path) const;

    // Runs CALCULATERAM. Unbound: zeroes `result` and returns false.
    bool Calculate(const core::IntensityTable& intensities, core::RamResult& result,
                   double TrendFactor, double TimeHorizon) const;

  private:
    void Release();

    void* handle_ = nullptr;
    core::CalculateRamFunction function_ = nullptr;
    core::UseRamConstantsFunction useConstants_ = nullptr;
    std::string error_ = "RAM library not loaded";
};

}  // namespace ecology
