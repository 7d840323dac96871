// The built RAM library, loaded once by absolute path from the output folder.
#pragma once

#include "ecology/model/ram_library.h"

namespace ecology::testing {

inline const RamLibrary& BuiltRamLibrary() {
    static const RamLibrary library =
        RamLibrary::LoadFrom(std::filesystem::path(KAVRA_OUTPUT_DIR) / kRamLibraryFileName);
    return library;
}

}  // namespace ecology::testing
