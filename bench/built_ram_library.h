// The RAM library built beside the benchmarks, loaded once for the whole program.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>

#include "ecology/model/ram_library.h"

namespace bench {

inline const ecology::RamLibrary& BuiltRamLibrary() {
    static const ecology::RamLibrary library = ecology::RamLibrary::LoadFrom(
        std::filesystem::path(KAVRA_OUTPUT_DIR) / ecology::kRamLibraryFileName);
    return library;
}

// True when the library is bound; otherwise `state` is skipped with the library's error.
inline bool RamLibraryOrSkip(benchmark::State& state) {
    if (BuiltRamLibrary().IsBound())
        return true;
    state.SkipWithError(BuiltRamLibrary().Error().c_str());
    return false;
}

}  // namespace bench
