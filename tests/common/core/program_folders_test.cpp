/*
 * Checks where the program looks for shipped files and where it keeps settings and work files. The
 * tests build small folder trees and pass the program's folder and the user's environment as
 * arguments, so most of them do not depend on the machine. The current directory belongs to the
 * whole process, so the tests that change it save it first and set it back at the end.
 */
#include "common/core/program_folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "common/core/file_io.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;
using core::ShippedKind;

namespace {

// Creates the file `relative` under `d` (and its folders) with `text`.
void Put(const test_support::ScratchFolder& d, const fs::path& relative,
         const std::string& text = "x") {
    // ASSERT_TRUE leaves just this function, which must return void for it; a calling test goes on
    // after a failure here.
    const fs::path p = d / relative;
    fs::create_directories(p.parent_path());
    ASSERT_TRUE(test_support::WriteText(p, text));
}

TEST(ProgramFolders, ShippedFilesBesideTheProgramThenInTheInstallLayout) {
    const test_support::ScratchFolder d("folders");
    // Stands for the program's folder. The install layout is reached from its parent, with data in
    // share/kavra and libraries in lib/kavra.
    const fs::path bin = d.Path() / "bin";
    fs::create_directories(bin);
    Put(d, "bin/both.txt");
    Put(d, "share/kavra/both.txt");
    Put(d, "share/kavra/help/page.html");
    Put(d, "lib/kavra/module.so");
    // A directory with a file's name, to show that existing is not enough.
    fs::create_directories(bin / "folder.txt");
    struct Case {
        const char* what;
        ShippedKind kind;
        const char* name;
        std::optional<fs::path> expected;
    } const cases[] = {
        {"beside wins", ShippedKind::kData, "both.txt", bin / "both.txt"},
        {"install layout, below a folder", ShippedKind::kData, "help/page.html",
         d.Path() / "share/kavra/help/page.html"},
        {"library folder", ShippedKind::kLibrary, "module.so", d.Path() / "lib/kavra/module.so"},
        {"a library is no data file", ShippedKind::kData, "module.so", std::nullopt},
        {"data is no library", ShippedKind::kLibrary, "help/page.html", std::nullopt},
        {"a folder is no file", ShippedKind::kData, "folder.txt", std::nullopt},
        {"missing", ShippedKind::kData, "none.txt", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Compares the whole path, so for both.txt, which exists in both places, the row also
        // tells which copy was chosen.
        EXPECT_EQ(core::FindShippedFile(bin, c.kind, c.name), c.expected);
    }
}

TEST(ProgramFolders, NothingRelativeIsSearched) {
    const test_support::ScratchFolder d("folders");
    Put(d, "share/kavra/a.txt");
    const fs::path before = fs::current_path();
    // From here share/kavra/a.txt exists relative to the current directory, so the empty results
    // below come from the relative or empty program folder and not from a missing file.
    fs::current_path(d.Path());
    EXPECT_TRUE(core::ShippedFolders("bin", ShippedKind::kData).empty());
    EXPECT_FALSE(core::FindShippedFile("bin", ShippedKind::kData, "a.txt"));
    EXPECT_FALSE(core::FindShippedFile(fs::path(), ShippedKind::kData, "a.txt"));
    // Otherwise the following tests would run in a scratch folder that is gone.
    fs::current_path(before);
}

TEST(ProgramFolders, DataFilesOfTheRunningProgram) {
    // The test program runs in the build's output folder, where the data files are
    // copied; a file of the current directory comes first.
    const test_support::ScratchFolder d("folders");
    const fs::path before = fs::current_path();
    fs::current_path(d.Path());
    Put(d, "hyd1989.txt", "local");
    // The relative path in the result shows that the local copy was found, not the one in the
    // output folder.
    EXPECT_EQ(core::FindDataFile("hyd1989.txt"), fs::path("hyd1989.txt"));
    // This name does not exist in the scratch folder, so the search goes on to the program's
    // folder.
    EXPECT_EQ(core::FindDataFile("help/TRV-HLP.html"),
              fs::path(KAVRA_OUTPUT_DIR) / "help/TRV-HLP.html");
    EXPECT_FALSE(core::FindDataFile("no-such-file.txt"));
    fs::current_path(before);
}

TEST(ProgramFolders, UserFoldersFromTheEnvironment) {
    const test_support::ScratchFolder d("folders");
    // Kept as strings in the test because the environment holds plain char pointers into them,
    // which must stay valid until the loop has ended.
    const std::string home = d.Path().string();
    const std::string missingHome = (d.Path() / "missing").string();
    // The environment lists the home, the XDG config folder and the XDG data folder. An absolute
    // XDG folder wins; otherwise the folder is built below the home, which must be absolute and
    // exist. The two results are found separately: without a home, an XDG config folder still
    // gives a config folder, while data stays empty.
    struct Case {
        const char* what;
        core::UserEnvironment env;
        std::optional<fs::path> config;
        std::optional<fs::path> data;
    } const cases[] = {
        {"home",
         {home.c_str(), nullptr, nullptr},
         d.Path() / ".config/kavra",
         d.Path() / ".local/share/kavra"},
        {"XDG folders",
         {home.c_str(), "/xdg/config", "/xdg/data"},
         fs::path("/xdg/config/kavra"),
         fs::path("/xdg/data/kavra")},
        {"relative XDG folders are ignored",
         {home.c_str(), "config", "data"},
         d.Path() / ".config/kavra",
         d.Path() / ".local/share/kavra"},
        {"empty XDG folders are ignored",
         {home.c_str(), "", ""},
         d.Path() / ".config/kavra",
         d.Path() / ".local/share/kavra"},
        {"XDG without a home",
         {nullptr, "/xdg/config", nullptr},
         fs::path("/xdg/config/kavra"),
         std::nullopt},
        {"relative home", {"home", nullptr, nullptr}, std::nullopt, std::nullopt},
        {"home that does not exist",
         {missingHome.c_str(), nullptr, nullptr},
         std::nullopt,
         std::nullopt},
        {"nothing", {}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const core::UserFolders user = core::UserFolders::FromEnvironment(c.env);
        EXPECT_EQ(user.config, c.config);
        EXPECT_EQ(user.data, c.data);
    }
}

TEST(ProgramFolders, SettingsAndWorkBesideAWritableProgramFolderOnly) {
    const test_support::ScratchFolder d("folders");
    // These two are not created, so the functions are expected to return them without their
    // existing.
    const core::UserFolders user{d.Path() / "config", d.Path() / "data"};
    const fs::path own = d.Path() / "own";
    fs::create_directories(own);
    EXPECT_TRUE(core::KeepsFilesBesideProgram(own));
    EXPECT_EQ(core::SettingsFolder(own, user), own);
    // No value stands for the current directory.
    EXPECT_EQ(core::WorkFolder(own, user), std::nullopt);

    // The install layout's bin is shared with other programs, writable or not.
    Put(d, "prefix/share/kavra/KAVRA.MOS");
    // The file put in share/kavra beside this folder is what makes it an installed layout; `own`
    // above has nothing of the kind beside it.
    const fs::path bin = d.Path() / "prefix/bin";
    fs::create_directories(bin);
    EXPECT_TRUE(core::IsInstalledLayout(bin));
    EXPECT_FALSE(core::KeepsFilesBesideProgram(bin));
    // Once the program's folder is ruled out, settings go to the user's config folder and work
    // files to the data folder.
    EXPECT_EQ(core::SettingsFolder(bin, user), user.config);
    EXPECT_EQ(core::WorkFolder(bin, user), user.data);
    // A user without folders: the program's folder and the current directory after all.
    EXPECT_EQ(core::SettingsFolder(bin, {}), bin);
    EXPECT_EQ(core::WorkFolder(bin, {}), std::nullopt);

    // The same folder that was accepted above loses its write bit, so the changed answers come
    // from the permission alone.
    fs::permissions(own, fs::perms::owner_read | fs::perms::owner_exec);
    if (::geteuid() != 0) {  // root may write anywhere
        EXPECT_FALSE(core::KeepsFilesBesideProgram(own));
        EXPECT_EQ(core::SettingsFolder(own, user), user.config);
        EXPECT_EQ(core::WorkFolder(own, user), user.data);
    }
}

}  // namespace
