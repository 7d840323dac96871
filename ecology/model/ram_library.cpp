/*
 * Opens a shared library at run time, looks up its entry points by symbol name and holds them in
 * an object that can be moved but not copied. The functions that search for the file narrow down
 * to LoadFrom, where the binding is made. They return an object whether or not this works, so the
 * outcome has to be read from IsBound and Error. The handle is owned by one object at a time, and
 * the function pointers are valid only while it stays open.
 */
#include "ecology/model/ram_library.h"

#include <dlfcn.h>

#include <cstring>
#include <utility>

#include "common/core/file_io.h"
#include "common/core/program_folders.h"

namespace ecology {

RamLibrary::~RamLibrary() {
    Release();
}

// The source is left with null pointers, so its destructor closes nothing and the library is
// closed once.
RamLibrary::RamLibrary(RamLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)),
      function_(std::exchange(other.function_, nullptr)),
      useConstants_(std::exchange(other.useConstants_, nullptr)),
      error_(std::move(other.error_)) {}

RamLibrary& RamLibrary::operator=(RamLibrary&& other) noexcept {
    // Without this test a self-move would close the very library the object is about to keep.
    if (this != &other) {
        Release();
        handle_ = std::exchange(other.handle_, nullptr);
        function_ = std::exchange(other.function_, nullptr);
        useConstants_ = std::exchange(other.useConstants_, nullptr);
        error_ = std::move(other.error_);
    }
    return *this;
}

void RamLibrary::Release() {
    function_ = nullptr;
    useConstants_ = nullptr;
    if (handle_ != nullptr)
        ::dlclose(handle_);
    handle_ = nullptr;
}

RamLibrary RamLibrary::LoadBesideProgram() {
    const std::filesystem::path directory = core::ProgramDirectory();
    if (directory.empty()) {
        RamLibrary unbound;
        unbound.error_ = "the program's directory is unknown, so the RAM library cannot be found";
        return unbound;
    }
    return LoadFor(directory);
}

RamLibrary RamLibrary::LoadFor(const std::filesystem::path& programDirectory) {
    // Not found anywhere: loading the path beside the program gives the reason.
    return LoadFrom(
        core::FindShippedFile(programDirectory, core::ShippedKind::kLibrary, kRamLibraryFileName)
            .value_or(programDirectory / kRamLibraryFileName));
}

RamLibrary RamLibrary::LoadFrom(const std::filesystem::path& path) {
    RamLibrary library;
    // This also refuses an empty path and a bare file name, which dlopen would look up on the
    // library search path.
    if (!path.is_absolute()) {
        library.error_ = "the RAM library must be named by an absolute path: " + path.string();
        return library;
    }
    // A path with a slash is opened as named; the search path is never consulted.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    // RTLD_NOW resolves the library's undefined functions during the load, so an unresolved one is
    // reported here and not in the middle of a calculation.
    if (handle == nullptr) {
        const char* why = ::dlerror();
        library.error_ = "cannot load the RAM library " + path.string() + ": " +
                         (why != nullptr ? why : "unknown error");
        return library;
    }
    ::dlerror();
    void* symbol = ::dlsym(handle, core::kCalculateRamSymbol);
    // The handle is still a local variable here, so this path has to close it; the destructor of
    // `library` knows nothing of it.
    if (symbol == nullptr) {
        library.error_ =
            "the RAM library " + path.string() + " has no " + core::kCalculateRamSymbol;
        ::dlclose(handle);
        return library;
    }
    library.handle_ = handle;
    library.function_ = reinterpret_cast<core::CalculateRamFunction>(symbol);
    // Optional: a library without it reads only the file beside itself.
    library.useConstants_ = reinterpret_cast<core::UseRamConstantsFunction>(
        ::dlsym(handle, core::kUseRamConstantsSymbol));
    // A new object starts with a "not loaded" text, which must go for Error to be empty when
    // bound.
    library.error_.clear();
    return library;
}

bool RamLibrary::UseConstantsFile(const std::filesystem::path& path) const {
    // The tests run left to right, so a library without the optional function, or a relative path,
    // gives false without a call.
    return useConstants_ != nullptr && path.is_absolute() && useConstants_(path.c_str()) == 1;
}

bool RamLibrary::Calculate(const core::IntensityTable& intensities, core::RamResult& result,
                           double TrendFactor, double TimeHorizon) const {
    if (function_ == nullptr) {
        std::memset(&result, 0, sizeof result);
        return false;
    }
    function_(&intensities, &result, TrendFactor, TimeHorizon);
    return true;
}

}  // namespace ecology
