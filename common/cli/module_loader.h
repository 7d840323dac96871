// Loading a program's own module (the window program) from beside the program: only
// ever by absolute path, so that no library search path or current directory can
// supply another file. A loaded module stays loaded until the program ends.
#pragma once

#include <filesystem>
#include <string>

namespace cli {

struct ModuleSymbol {
    void* address = nullptr;  // null when the module or the symbol could not be loaded
    std::string error;        // one line for the user when address is null
};

// Loads `fileName` from `directory` (which must be absolute) and looks up `symbol`.
[[nodiscard]] ModuleSymbol LoadModuleSymbol(const std::filesystem::path& directory,
                                            const std::string& fileName, const char* symbol);

// The same beside the running program (core::ProgramDirectory()).
[[nodiscard]] ModuleSymbol LoadModuleSymbolBesideProgram(const std::string& fileName,
                                                         const char* symbol);

}  // namespace cli
