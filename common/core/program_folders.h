// Where the programs find the files they ship with, and where they keep the user's.
//
// Shipped files are looked up beside the program first (the build tree's bin folder, or
// a program folder copied as a whole), then in the install layout relative to the
// program's own folder:
//   PREFIX/bin/                 the programs
//   PREFIX/lib/kavra/           librisklib.so and the window modules (private)
//   PREFIX/share/kavra/         map files, year files, help pages
// Neither the current directory nor a folder named by the environment is searched here.
//
// Settings and saved work stay in the program's folder and the current directory when
// the program runs from a folder of its own that it can write (the build tree, a copied
// program folder). An installed program (its folder is the install layout's bin, which
// other programs share) or one in a folder it cannot write keeps its settings in the
// user's configuration folder and starts in the user's data folder (the XDG base
// directories, "kavra" below each).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace core {

enum class ShippedKind {
    kData,     // map files, year files, help pages, pictures
    kLibrary,  // the RAM library, the window modules
};

// The folders searched for a shipped file of `kind`, in order, for a program in
// `programDir` (absolute). Empty when `programDir` is not absolute.
std::vector<std::filesystem::path> ShippedFolders(const std::filesystem::path& programDir,
                                                  ShippedKind kind);

// The first regular file `name` in ShippedFolders(programDir, kind), or nullopt.
std::optional<std::filesystem::path> FindShippedFile(const std::filesystem::path& programDir,
                                                     ShippedKind kind, const std::string& name);

// The same for the running program (core::ProgramDirectory()).
std::optional<std::filesystem::path> FindShippedFile(ShippedKind kind, const std::string& name);

// The environment variables the user folders are made from; null when unset.
struct UserEnvironment {
    const char* home = nullptr;
    const char* xdgConfigHome = nullptr;
    const char* xdgDataHome = nullptr;

    static UserEnvironment Current();
};

inline constexpr const char* kUserFolderName = "kavra";

// $XDG_CONFIG_HOME/kavra, or $HOME/.config/kavra when XDG_CONFIG_HOME is unset, empty or
// not an absolute path. Nullopt when neither gives an absolute path, or when HOME is
// used and is not an existing directory.
std::optional<std::filesystem::path> UserConfigFolder(const UserEnvironment& env);
// $XDG_DATA_HOME/kavra, or $HOME/.local/share/kavra, by the same rules.
std::optional<std::filesystem::path> UserDataFolder(const UserEnvironment& env);

// True when files can be created in `dir` by this process.
bool IsWritableFolder(const std::filesystem::path& dir);

// The user's folders that stand in for the program's folder and the current directory
// when the program's folder is not writable.
struct UserFolders {
    std::optional<std::filesystem::path> config;  // settings files
    std::optional<std::filesystem::path> data;    // saved work

    // The folders of UserConfigFolder and UserDataFolder.
    static UserFolders FromEnvironment(const UserEnvironment& env);
};

// True when `programDir` (absolute) has the install layout's data folder beside it.
bool IsInstalledLayout(const std::filesystem::path& programDir);

// True when the program keeps its settings and saved work as it would in a folder of its
// own: `programDir` is writable and not the install layout's.
bool KeepsFilesBesideProgram(const std::filesystem::path& programDir);

// Where the program's settings file is read and written: `programDir` when the program
// KeepsFilesBesideProgram (or when the user has no configuration folder), else
// `user.config`.
std::filesystem::path SettingsFolder(const std::filesystem::path& programDir,
                                     const UserFolders& user);

// Where default user files are read and file dialogs start: nullopt (the current
// directory) when the program KeepsFilesBesideProgram or the user has no data folder,
// else `user.data`.
std::optional<std::filesystem::path> WorkFolder(const std::filesystem::path& programDir,
                                                const UserFolders& user);

}  // namespace core
