// Test helpers for the RAM library: loading a library file by path and scratch
// directories for copies of it beside crafted constants files.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "risklib/ram_layout.h"

namespace risklib_test {

namespace fs = std::filesystem;

// The library as built (the build passes its path).
inline fs::path BuiltLibrary() {
    return RISKLIB_PATH;
}

class LoadedLibrary {
  public:
    explicit LoadedLibrary(const fs::path& path) {
        handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle_ == nullptr) {
            error_ = dlerror();
            return;
        }
        function_ =
            reinterpret_cast<core::CalculateRamFunction>(dlsym(handle_, core::kCalculateRamSymbol));
        use_ = reinterpret_cast<core::UseRamConstantsFunction>(
            dlsym(handle_, core::kUseRamConstantsSymbol));
    }
    ~LoadedLibrary() {
        if (handle_ != nullptr)
            dlclose(handle_);
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    [[nodiscard]] bool Bound() const { return function_ != nullptr; }
    [[nodiscard]] const std::string& Error() const { return error_; }

    core::RamResult Run(const core::IntensityTable& in, double trend = 1.0,
                        double horizon = 10.0) const {
        core::RamResult out;
        std::memset(&out, 0xA5, sizeof out);  // garbage: every field must be written
        function_(&in, &out, trend, horizon);
        return out;
    }
    core::CalculateRamFunction Function() const { return function_; }
    // USERAMCONSTANTS; -1 when the library lacks it.
    int UseConstants(const char* path) const { return use_ ? use_(path) : -1; }

  private:
    void* handle_ = nullptr;
    core::CalculateRamFunction function_ = nullptr;
    core::UseRamConstantsFunction use_ = nullptr;
    std::string error_;
};

inline core::IntensityTable Zeros() {
    core::IntensityTable t;
    std::memset(&t, 0, sizeof t);
    return t;
}

}  // namespace risklib_test
