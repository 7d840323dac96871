// An installed program and its RAM library read one "KAVRABIO.RAM": in a scratch install
// layout (bin, lib/kavra with a copy of the library, share/kavra), the user's copy in the
// data folder is read by both; a copy that is not the user's own regular file, or that
// cannot be read whole, is read by neither.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "ecology/headless/program_setup.h"
#include "ecology/model/ram_constants.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr double kGuillemotRisk = 1.001402;

core::IntensityTable Zeros() {
    core::IntensityTable t;
    std::memset(&t, 0, sizeof t);
    return t;
}

double GuillemotRisk(const biobench::ProgramSetup& setup) {
    core::RamResult r{};
    EXPECT_TRUE(setup.library.Calculate(Zeros(), r, 1.0, 10.0));
    return r.PopulationRisk[0];
}

struct InstallLayout {
    const test_support::ScratchFolder root{"install"};
    fs::path bin = root.Path() / "prefix/bin";
    fs::path data = root.Path() / "home/.local/share/kavra";
    InstallLayout() {
        fs::create_directories(bin);
        fs::create_directories(root.Path() / "prefix/share/kavra");
        fs::create_directories(root.Path() / "prefix/lib/kavra");
        fs::create_directories(data);
        // A copy of its own: the constants of a loaded library are the process's.
        fs::copy_file(RISKLIB_PATH, root.Path() / "prefix/lib/kavra/librisklib.so");
    }
    [[nodiscard]] core::UserFolders User() const { return {root.Path() / "config", data}; }
};

TEST(RamConstantsLocation, TheUsersCopyIsReadByTheProgramAndTheLibrary) {
    struct Case {
        const char* what;
        std::size_t length;  // of the user's copy; 0: none
        bool link;           // the user's copy is a symbolic link to the file
        bool taken;
    } const cases[] = {
        {"no user's copy", 0, false, false},           {"the user's copy", 888, false, true},
        {"a damaged copy (9 bytes)", 9, false, false}, {"one value short", 880, false, false},
        {"a link to a file", 888, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const InstallLayout install;
        ecology::RamConstants edited;
        edited.PopulationParameters[0].repro *= 2;  // the library's: guillemot risk doubles
        edited.BaseIntensity[0][0] = 0.75;          // the program's own computation
        const fs::path copy = install.data / "KAVRABIO.RAM";
        if (c.length > 0) {
            const fs::path written = c.link ? install.root.Path() / "elsewhere.RAM" : copy;
            ASSERT_TRUE(ecology::WriteRamConstants(written, edited));
            fs::resize_file(written, c.length);
            if (c.link)
                fs::create_symlink(written, copy);
        }
        biobench::ProgramSetup setup;
        biobench::LoadProgramSetup(install.bin, setup, {}, install.User());
        ASSERT_TRUE(setup.library.IsBound()) << setup.library.Error();
        EXPECT_EQ(setup.ramFiles.save, copy);
        EXPECT_EQ(setup.ramFiles.shipped, install.root.Path() / "prefix/lib/kavra/KAVRABIO.RAM");
        EXPECT_EQ(setup.ramFiles.read, c.taken ? copy : setup.ramFiles.shipped);
        EXPECT_EQ(setup.ram.BaseIntensity[0][0],
                  c.taken ? 0.75 : ecology::RamConstants{}.BaseIntensity[0][0]);
        EXPECT_NEAR(GuillemotRisk(setup), (c.taken ? 2 : 1) * kGuillemotRisk, 1e-6);
    }
}

TEST(RamConstantsLocation, AProgramInAFolderOfItsOwnKeepsTheFileBesideIt) {
    const test_support::ScratchFolder root("own-folder");
    fs::copy_file(RISKLIB_PATH, root.Path() / "librisklib.so");
    const fs::path data = root.Path() / "data";
    fs::create_directories(data);
    ASSERT_TRUE(ecology::WriteRamConstants(data / "KAVRABIO.RAM", ecology::RamConstants{}));
    biobench::ProgramSetup setup;
    biobench::LoadProgramSetup(root.Path(), setup, {}, {root.Path() / "config", data});
    EXPECT_EQ(setup.ramFiles.read, root.Path() / "KAVRABIO.RAM");
    EXPECT_EQ(setup.ramFiles.save, root.Path() / "KAVRABIO.RAM");
}

}  // namespace
