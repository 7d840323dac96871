/*
 * Opens a shared library and hands back a pointer to its entry record only once the record's stamp
 * matches this program. LoadModuleEntryBesideProgram finds the path and passes it to
 * LoadModuleEntry, which opens the library, looks up the symbol, then checks the magic before the
 * interface and version. Each failure becomes a null record with a message, so callers must test
 * the result before they use As.
 */
#include "common/cli/module_loader.h"

#include <dlfcn.h>

#include <cstdint>
#include <cstring>
#include <string>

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
    // RTLD_NOW resolves the module's undefined symbols here, so a missing function fails with a
    // message rather than in the middle of a later call.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* why = ::dlerror();
        return Failure(why != nullptr ? why : "cannot open " + path.string());
    }
    ::dlerror();
    const void* address = ::dlsym(module, symbol.c_str());
    if (address == nullptr) {
        ::dlclose(module);
        return Failure(path.string() + " has no entry " + symbol);
    }
    // The module stays loaded even when refused: a library it brought may not unload.
    // The magic is copied out byte by byte: an entry of an older build is a function, whose
    // address need not be aligned for the record.
    std::uint32_t magic = 0;
    std::memcpy(&magic, address, sizeof magic);
    if (magic != kModuleMagic)
        return Failure(path.string() + " is stale: its entry " + symbol + " carries no version");
    // The other fields may be read only after the magic matched; until then the address might not
    // hold a record at all.
    const auto* header = static_cast<const ModuleEntryHeader*>(address);
    const std::string_view version = header->version != nullptr ? header->version : "";
    // Both must agree: the same version with another interface number is refused too, as the
    // entry's type may differ.
    if (header->interface != kModuleInterface || version != core::kVersion) {
        return Failure(path.string() + " is stale: it is version " + std::string(version) +
                       " (module interface " + std::to_string(header->interface) +
                       "), this program version " + std::string(core::kVersion) +
                       " (module interface " + std::to_string(kModuleInterface) + ")");
    }
    ModuleEntry entry;
    entry.record = address;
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
