#include "common/cli/module_loader.h"

#include <dlfcn.h>

#include "common/core/file_io.h"
#include "common/core/program_folders.h"

namespace cli {
namespace {

ModuleEntry Failure(std::string why) {
    ModuleEntry entry;
    entry.error = std::move(why);
    return entry;
}

}  // namespace

ModuleEntry LoadModuleEntry(const std::filesystem::path& path, const std::string& symbol) {
    if (!path.is_absolute())
        return Failure("the module must be named by an absolute path: " + path.string());
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* why = ::dlerror();
        return Failure(why != nullptr ? why : "cannot open " + path.string());
    }
    ::dlerror();
    void* address = ::dlsym(module, symbol.c_str());
    if (address == nullptr) {
        ::dlclose(module);
        return Failure(path.string() + " has no entry " + symbol);
    }
    ModuleEntry entry;
    entry.address = address;
    return entry;
}

ModuleEntry LoadModuleEntryBesideProgram(std::string_view fileName, const std::string& symbol) {
    const std::filesystem::path directory = core::ProgramDirectory();
    if (directory.empty())
        return Failure("the program's directory is unknown");
    const auto path =
        core::FindShippedFile(directory, core::ShippedKind::kLibrary, std::string(fileName));
    if (!path) {
        return Failure("cannot find " + std::string(fileName) + " beside the program (" +
                       directory.string() + ") or in the install layout");
    }
    return LoadModuleEntry(*path, symbol);
}

}  // namespace cli
