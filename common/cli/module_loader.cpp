/*
 * Loads a module by full path and returns a symbol's address or the loader's message.
 */
#include "common/cli/module_loader.h"

#include <dlfcn.h>

#include "common/core/file_io.h"

namespace cli {

ModuleSymbol LoadModuleSymbol(const std::filesystem::path& directory, const std::string& fileName,
                              const char* symbol) {
    ModuleSymbol result;
    // Checked before dlopen, which would search the library paths for a name without a slash.
    if (directory.empty() || !directory.is_absolute()) {
        result.error = "the program's directory is unknown";
        return result;
    }
    const std::string path = (directory / fileName).string();
    // RTLD_NOW makes unresolved functions fail here rather than at their first call.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* why = ::dlerror();
        result.error = why != nullptr ? why : "cannot load " + path;
        return result;
    }
    result.address = ::dlsym(module, symbol);
    if (result.address == nullptr) {
        // Reading dlerror clears it, so the text is fetched once and kept.
        const char* why = ::dlerror();
        result.error = why != nullptr ? why : path + " has no " + symbol;
    }
    return result;
}

ModuleSymbol LoadModuleSymbolBesideProgram(const std::string& fileName, const char* symbol) {
    return LoadModuleSymbol(core::ProgramDirectory(), fileName, symbol);
}

}  // namespace cli
