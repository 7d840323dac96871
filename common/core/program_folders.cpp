/*
 * Decides where the program looks for its shipped files and where it keeps the user's. Shipped
 * files are sought beside the program, then in the install layout's folder. User folders are
 * worked out from a snapshot of environment values, and the choice between them and the program's
 * own folder rests on whether that folder is writable and not part of an installed layout. Callers
 * pass folders and environment in, so the rules can be applied to any set of values.
 */
#include "common/core/program_folders.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "common/core/build_config.h"
#include "common/core/file_io.h"

namespace core {
namespace {

// An environment value naming an absolute path, else nullopt.
std::optional<std::filesystem::path> AbsolutePath(const char* value) {
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    std::filesystem::path path(value);
    // A relative value counts as unset; otherwise the folder would change with the current
    // directory.
    if (!path.is_absolute())
        return std::nullopt;
    return path;
}

bool IsDirectory(const std::filesystem::path& path) {
    std::error_code ec;
    // With the error_code overload a failed query, such as a folder that cannot be reached,
    // answers false instead of throwing.
    return std::filesystem::is_directory(path, ec);
}

// `xdgValue` when it is absolute, else HOME (an existing directory) / `homeRelative`.
std::optional<std::filesystem::path> UserFolder(const char* xdgValue, const char* home,
                                                const char* homeRelative) {
    // An absolute XDG value is taken without checking that it exists, whereas HOME must be an
    // existing directory.
    if (const auto base = AbsolutePath(xdgValue))
        return *base / kUserFolderName;
    const auto homeDir = AbsolutePath(home);
    if (!homeDir || !IsDirectory(*homeDir))
        return std::nullopt;
    return *homeDir / homeRelative / kUserFolderName;
}

}  // namespace

std::vector<std::filesystem::path> ShippedFolders(const std::filesystem::path& programDir,
                                                  ShippedKind kind) {
    // An empty path, which is what ProgramDirectory gives when the location is unknown, is not
    // absolute and so yields no folders to search.
    if (!programDir.is_absolute())
        return {};
    const std::string_view installed =
        kind == ShippedKind::kData ? kDataFolderFromPrograms : kLibraryFolderFromPrograms;
    // The order matters: FindShippedFile takes the first match, so a copy beside the program wins
    // over the installed one.
    return {programDir, (programDir / installed).lexically_normal()};
}

std::optional<std::filesystem::path> FindShippedFile(const std::filesystem::path& programDir,
                                                     ShippedKind kind, const std::string& name) {
    std::error_code ec;
    for (const std::filesystem::path& folder : ShippedFolders(programDir, kind)) {
        std::filesystem::path candidate = folder / name;
        if (std::filesystem::is_regular_file(candidate, ec))
            return candidate;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> FindShippedFile(ShippedKind kind, const std::string& name) {
    return FindShippedFile(ProgramDirectory(), kind, name);
}

UserEnvironment UserEnvironment::Current() {
    UserEnvironment env;
    // getenv returns null for an unset variable, which AbsolutePath accepts. The pointers refer to
    // the environment itself, so changing it later can invalidate them.
    env.home = std::getenv("HOME");
    env.xdgConfigHome = std::getenv("XDG_CONFIG_HOME");
    env.xdgDataHome = std::getenv("XDG_DATA_HOME");
    return env;
}

std::optional<std::filesystem::path> UserConfigFolder(const UserEnvironment& env) {
    return UserFolder(env.xdgConfigHome, env.home, ".config");
}

std::optional<std::filesystem::path> UserDataFolder(const UserEnvironment& env) {
    return UserFolder(env.xdgDataHome, env.home, ".local/share");
}

UserFolders UserFolders::FromEnvironment(const UserEnvironment& env) {
    return {UserConfigFolder(env), UserDataFolder(env)};
}

bool IsWritableFolder(const std::filesystem::path& dir) {
    // Creating a file in a folder takes search permission as well as write permission, so both are
    // asked for.
    return !dir.empty() && IsDirectory(dir) && ::access(dir.c_str(), W_OK | X_OK) == 0;
}

bool IsInstalledLayout(const std::filesystem::path& programDir) {
    return programDir.is_absolute() && IsDirectory(programDir / kDataFolderFromPrograms);
}

bool KeepsFilesBesideProgram(const std::filesystem::path& programDir) {
    return IsWritableFolder(programDir) && !IsInstalledLayout(programDir);
}

std::filesystem::path SettingsFolder(const std::filesystem::path& programDir,
                                     const UserFolders& user) {
    // Without a user config folder the program's folder is the answer even when it is not
    // writable, so a save there can still fail.
    if (KeepsFilesBesideProgram(programDir) || !user.config)
        return programDir;
    return *user.config;
}

std::optional<std::filesystem::path> WorkFolder(const std::filesystem::path& programDir,
                                                const UserFolders& user) {
    // Nullopt here means the files stay beside the program, but user.data can be empty too, so the
    // result alone does not tell the two cases apart.
    if (KeepsFilesBesideProgram(programDir))
        return std::nullopt;
    return user.data;
}

}  // namespace core
