// Loading a program's module (a shared library beside the program) and finding its
// entry. Modules are opened only by absolute path, so neither the library search path
// nor the current directory is ever consulted, and stay loaded until the program ends:
// the libraries they bring (Qt) are not built to be unloaded.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace cli {

struct ModuleEntry {
    void* address = nullptr;  // null when the module or its entry could not be found
    std::string error;        // why not, for the user: one line

    explicit operator bool() const { return address != nullptr; }

    // The entry as a function of type `F`.
    template <class F>
    [[nodiscard]] F* As() const {
        return reinterpret_cast<F*>(address);
    }
};

// Opens the module at `path` (absolute) and finds the C function `symbol` in it.
[[nodiscard]] ModuleEntry LoadModuleEntry(const std::filesystem::path& path,
                                          const std::string& symbol);

// The same for the module `fileName` beside the running program, or in the install
// layout's library folder (core::FindShippedFile).
[[nodiscard]] ModuleEntry LoadModuleEntryBesideProgram(std::string_view fileName,
                                                       const std::string& symbol);

}  // namespace cli
