/*
 * Keeps two objects for the whole process, each made on first use: a scratch folder and one set of
 * prepared RAM constants. The path functions work inside that folder, and CalculateRam uses the
 * constants last given to SetRamConstants, so these carry over from one input to the next until
 * they are set again. A failed check or folder creation ends the process with abort, which is how
 * libFuzzer notices a finding.
 */
#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <system_error>

#include "risklib/ram_calculation.h"

namespace fuzz {

namespace {

// One scratch folder per fuzzing process (libFuzzer workers are processes).
class Scratch {
  public:
    Scratch() {
        // Memory-backed when possible: the readers under test sync what they write.
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = base / "kavra-fuzz-XXXXXX";
        // mkdtemp overwrites the six X's in place, so the string must be writable and dir_ can
        // take the name only after the call.
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        dir_ = pattern;
    }
    ~Scratch() {
        // The error_code form reports a failed removal without throwing; an exception leaving a
        // destructor would end the process.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    [[nodiscard]] const std::filesystem::path& Dir() const { return dir_; }

  private:
    std::filesystem::path dir_;
};

Scratch& TheScratch() {
    static Scratch scratch;
    return scratch;
}

// Starts from the default constants, so CalculateRam also works when SetRamConstants was never
// called, as in make_seeds.
risklib::PreparedRamConstants& Prepared() {
    static auto prepared = [] {
        auto p = std::make_unique<risklib::PreparedRamConstants>();
        risklib::Prepare(core::RamConstantValues{}, *p);
        return p;
    }();
    return *prepared;
}

}  // namespace

void Check(bool ok, std::string_view what) {
    if (!ok) {
        // A string_view need not end in a null character, so its length is passed as the
        // precision.
        std::fprintf(stderr, "check failed: %.*s\n", static_cast<int>(what.size()), what.data());
        std::abort();
    }
}

std::filesystem::path ScratchPath(std::string_view name) {
    return TheScratch().Dir() / std::string(name);
}

std::filesystem::path WriteScratch(std::string_view name, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path path = ScratchPath(name);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    Check(f != nullptr, "scratch file opened");
    // An empty span may have a null data pointer, so fwrite is skipped; fopen has already made the
    // empty file.
    const bool written =
        bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first in the condition so that the file is closed even after a short write; it
    // also reports errors of the final flush.
    Check(std::fclose(f) == 0 && written, "scratch file written");
    return path;
}

void SetRamConstants(const core::RamConstantValues& values) {
    risklib::Prepare(values, Prepared());
}

// Has the form of the function pointer that EcoComputation takes. Both pointers are dereferenced
// untested, so neither may be null.
void CalculateRam(const core::IntensityTable* intensities, core::RamResult* result,
                  double TrendFactor, double TimeHorizon) {
    risklib::CalculateRam(Prepared(), *intensities, *result, TrendFactor, TimeHorizon);
}

}  // namespace fuzz
