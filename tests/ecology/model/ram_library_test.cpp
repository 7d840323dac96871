// Binding of the RAM library by absolute path, and the reasons it stays unbound.
#include "ecology/model/ram_library.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <fstream>

#include "common/core/file_io.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using ecology::RamLibrary;

const fs::path kBuiltLibrary = fs::path(KAVRA_OUTPUT_DIR) / ecology::kRamLibraryFileName;

core::IntensityTable Zeros() {
    core::IntensityTable t;
    std::memset(&t, 0, sizeof t);
    return t;
}

// A shared library that surely lacks the export: the one holding std::cos.
fs::path LibraryWithoutTheExport() {
    // dladdr reports which loaded object contains an address. The typed pointer is needed because
    // std::cos is overloaded, and it selects the version for double.
    Dl_info info{};
    double (*cosine)(double) = &std::cos;
    // dladdr returns 0 when it finds no object for the address. The empty path returned then is
    // caught by the caller's assertion before any case runs.
    if (dladdr(reinterpret_cast<void*>(cosine), &info) == 0 || info.dli_fname == nullptr)
        return {};
    // The loader's name for the object may be relative, and LoadFrom would then refuse it for that
    // reason instead of for the absent export.
    return fs::absolute(info.dli_fname);
}

TEST(RamLibrary, BindsTheBuiltLibraryAndCalculates) {
    const RamLibrary lib = RamLibrary::LoadFrom(kBuiltLibrary);
    ASSERT_TRUE(lib.IsBound()) << lib.Error();
    EXPECT_TRUE(lib.Error().empty());
    core::RamResult r;
    // Bytes of 0xFF make every double a NaN, so a risk the library failed to write could not pass
    // the comparisons below.
    std::memset(&r, 0xFF, sizeof r);
    EXPECT_TRUE(lib.Calculate(Zeros(), r, 1.0, 10.0));
    EXPECT_NEAR(r.PopulationRisk[0], 1.001402, 5e-7);
    EXPECT_NEAR(r.PopulationRisk[3], 1.000012, 5e-7);
}

TEST(RamLibrary, BesideTheProgramNotTheCurrentDirectory) {
    // The test program sits in the output folder, beside the built library. A decoy of
    // the same name in the current directory must not be taken.
    const test_support::ScratchFolder d("ramlib");
    std::ofstream(d.Path() / ecology::kRamLibraryFileName) << "not a library";
    const fs::path before = fs::current_path();
    fs::current_path(d.Path());
    const RamLibrary lib = RamLibrary::LoadBesideProgram();
    // The directory is restored before the first assertion, so a failure cannot leave later tests
    // running in the scratch folder.
    fs::current_path(before);
    ASSERT_TRUE(lib.IsBound()) << lib.Error();
    EXPECT_TRUE(fs::equivalent(core::ProgramDirectory(), fs::path(KAVRA_OUTPUT_DIR)));
}

TEST(RamLibrary, FromTheInstallLayout) {
    // An installed program finds the library in the private library folder of its prefix.
    const test_support::ScratchFolder d("ramlib");
    fs::create_directories(d.Path() / "bin");
    fs::create_directories(d.Path() / "lib/kavra");
    fs::copy_file(kBuiltLibrary, d.Path() / "lib/kavra" / ecology::kRamLibraryFileName);
    // LoadFor receives the folder of the program, here bin, and finds the library at ../lib/kavra
    // from there.
    const RamLibrary lib = RamLibrary::LoadFor(d.Path() / "bin");
    EXPECT_TRUE(lib.IsBound()) << lib.Error();

    // The library lies directly in the parent of this folder, but not in a lib/kavra below that
    // parent, so it must not be found. The error still has to name the file.
    const RamLibrary missing = RamLibrary::LoadFor(d.Path() / "lib/kavra/bin");
    EXPECT_FALSE(missing.IsBound());
    EXPECT_NE(missing.Error().find(ecology::kRamLibraryFileName), std::string::npos);
}

TEST(RamLibrary, UnboundWithAReason) {
    const test_support::ScratchFolder d("ramlib");
    std::ofstream(d.Path() / "librisklib.so") << "not a library";
    const fs::path noExport = LibraryWithoutTheExport();
    ASSERT_FALSE(noExport.empty());
    struct Case {
        const char* what;
        fs::path path;
        const char* reasonHas;
    } const cases[] = {
        {"relative path", fs::path(ecology::kRamLibraryFileName), "absolute"},
        {"missing file", d.Path() / "missing" / "librisklib.so", "missing"},
        {"not a library", d.Path() / "librisklib.so", "librisklib.so"},
        {"no export", noExport, "CALCULATERAM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RamLibrary lib = RamLibrary::LoadFrom(c.path);
        EXPECT_FALSE(lib.IsBound());
        EXPECT_EQ(lib.Function(), nullptr);
        EXPECT_NE(lib.Error().find(c.reasonHas), std::string::npos) << lib.Error();

        // An unbound computation zeroes the result and says so.
        core::RamResult r;
        // The result starts out non-zero, so the comparison with a zeroed one proves that
        // Calculate cleared it even though it returned false.
        std::memset(&r, 0xFF, sizeof r);
        EXPECT_FALSE(lib.Calculate(Zeros(), r, 1.0, 10.0));
        const core::RamResult zero{};
        EXPECT_EQ(std::memcmp(&r, &zero, sizeof r), 0);
    }
    // A default-constructed library is unbound too, and already carries a reason.
    EXPECT_FALSE(RamLibrary().IsBound());
    EXPECT_FALSE(RamLibrary().Error().empty());
}

// Covers both move construction and move assignment. The emptied a and b are not used again, and
// the last owner must still be able to calculate.
TEST(RamLibrary, MovesKeepTheBinding) {
    RamLibrary a = RamLibrary::LoadFrom(kBuiltLibrary);
    ASSERT_TRUE(a.IsBound());
    RamLibrary b = std::move(a);
    ASSERT_TRUE(b.IsBound());
    RamLibrary c;
    c = std::move(b);
    core::RamResult r{};
    EXPECT_TRUE(c.Calculate(Zeros(), r, 1.0, 10.0));
    EXPECT_NEAR(r.PopulationRisk[1], 1.000021, 5e-7);
}

}  // namespace
