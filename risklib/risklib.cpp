// The library's exports and its load-time initialisation: the RAM constants start with
// the built-in defaults and are replaced at load from "KAVRABIO.RAM" in the library's
// own directory (the shipped file), and once more when the program names its file
// (USERAMCONSTANTS: the user's copy). A file is taken only when it holds every value.
// Nothing here throws or allocates.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>

#include "risklib/ram_calculation.h"
#include "risklib/ram_layout.h"

namespace {

// Set once while the library is loaded, read-only afterwards.
constinit risklib::PreparedRamConstants g_constants{};

constexpr char kConstantsFileName[] = "KAVRABIO.RAM";

// Reads at most the layout's length; returns the number of bytes read (a read error
// keeps what came before it, as a short file would). Only a regular file is read; the
// open does not wait, so a pipe of that name cannot stall the load.
// (Inlined into its caller, whose buffer is an array of known size, so that the
// compiler proves every read within it.)
template <std::size_t N>
[[gnu::always_inline]] inline std::size_t ReadPrefix(const char* path, std::uint8_t (&buffer)[N]) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return 0;
    struct stat st {};
    std::size_t got = 0;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        while (got < N) {
            const ssize_t n = ::read(fd, buffer + got, N - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    return got;
}

// Replaces `values` by the file's when it holds every value; false leaves them.
bool ReadWholeFile(const char* path, core::RamConstantValues& values) {
    std::uint8_t bytes[core::kRamConstantsFileBytes];
    const std::size_t got = ReadPrefix(path, bytes);
    if (got != sizeof bytes)
        return false;
    (void)core::DecodeRamConstants(std::span<const std::uint8_t>(bytes, got), values);
    return true;
}

// The defaults, replaced by the file beside the library when it is whole.
void ReadConstantsBesideLibrary(core::RamConstantValues& values) {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&ReadConstantsBesideLibrary), &info) == 0 ||
        info.dli_fname == nullptr)
        return;
    const char* slash = std::strrchr(info.dli_fname, '/');
    if (slash == nullptr)
        return;  // directory unknown: keep the defaults
    char path[4096];
    const std::size_t dirLength = static_cast<std::size_t>(slash - info.dli_fname) + 1;
    if (dirLength + sizeof kConstantsFileName > sizeof path)
        return;
    std::memcpy(path, info.dli_fname, dirLength);
    std::memcpy(path + dirLength, kConstantsFileName, sizeof kConstantsFileName);

    (void)ReadWholeFile(path, values);
}

__attribute__((constructor)) void LoadRamConstants() {
    core::RamConstantValues values;
    ReadConstantsBesideLibrary(values);
    risklib::Prepare(values, g_constants);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void CALCULATERAM(
    const core::IntensityTable* intensities, core::RamResult* result, double TrendFactor,
    double TimeHorizon) noexcept {
    if (result == nullptr)
        return;
    if (intensities == nullptr) {
        double* values = &result->DisturbanceTotal[0][0];
        for (std::size_t i = 0; i < sizeof(core::RamResult) / sizeof(double); ++i)
            values[i] = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    risklib::CalculateRam(g_constants, *intensities, *result, TrendFactor, TimeHorizon);
}

extern "C" __attribute__((visibility("default"))) int USERAMCONSTANTS(const char* path) noexcept {
    core::RamConstantValues values;
    if (path == nullptr || path[0] != '/' || !ReadWholeFile(path, values))
        return 0;
    risklib::Prepare(values, g_constants);
    return 1;
}

// The exports must match the bindings the program uses.
[[maybe_unused]] constexpr core::CalculateRamFunction kExportMatchesBinding = &CALCULATERAM;
[[maybe_unused]] constexpr core::UseRamConstantsFunction kUseExportMatchesBinding =
    &USERAMCONSTANTS;
