// Loading a program's module (a shared library beside the program) and finding its
// entry. Modules are opened only by absolute path, so neither the library search path
// nor the current directory is ever consulted, and stay loaded until the program ends:
// the libraries they bring (Qt) are not built to be unloaded. The entry is a record
// stamped with the build that made the module (module_entry.h): a module of another
// build is refused before anything in it runs.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/cli/module_entry.h"

namespace cli {

struct ModuleEntry {
    const void* record = nullptr;  // null when the module or its entry was refused
    std::string error;             // why, for the user: one line

    explicit operator bool() const { return record != nullptr; }

    // The entry's function, of type `F` (the type the module's record was made with).
    template <class F>
    [[nodiscard]] F* As() const {
        return static_cast<const ModuleEntryRecord<F>*>(record)->function;
    }
};

// Opens the module at `path` (absolute) and finds the entry `symbol` in it: refused when
// the entry is missing, carries no build stamp, or was made by another build (interface
// or version not this program's).
[[nodiscard]] ModuleEntry LoadModuleEntry(const std::filesystem::path& path,
                                          const std::string& symbol);

// The same for the module `fileName` beside the running program, or in the install
// layout's library folder (core::FindShippedFile).
[[nodiscard]] ModuleEntry LoadModuleEntryBesideProgram(std::string_view fileName,
                                                       const std::string& symbol);

}  // namespace cli
