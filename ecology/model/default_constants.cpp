/*
 * Decides which RAM constants file is read and which is saved to, and loads the default constants
 * at start-up. RamConstantsFilesFor gives the paths, and its `read` path suits the `ramPath` of
 * LoadDefaultConstants. The two files are loaded independently, so a RAM file that fails does not
 * keep the model file from being read.
 */
#include "ecology/model/default_constants.h"

#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "ecology/model/ram_library.h"

namespace ecology {

namespace {

bool IsRegularFile(const std::filesystem::path& path) {
    std::error_code ec;
    // The error_code overload does not throw: a path that cannot be examined counts as absent.
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

bool IsUsersOwnFile(const std::filesystem::path& path) {
    struct stat st {};
    // lstat looks at a link itself instead of its target, so a link fails S_ISREG even when it
    // leads to the user's own file.
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

RamConstantsFiles RamConstantsFilesFor(const std::filesystem::path& programDir,
                                       const core::UserFolders& user) {
    RamConstantsFiles files;
    const auto library =
        core::FindShippedFile(programDir, core::ShippedKind::kLibrary, kRamLibraryFileName);
    files.shipped = (library ? library->parent_path() : programDir) / kDefaultRamConstantsFile;
    files.read = files.save = files.shipped;
    if (!core::KeepsFilesBesideProgram(programDir) && user.data) {
        files.save = *user.data / kDefaultRamConstantsFile;
        // Until the user has saved a copy, reading stays with the shipped file while saving
        // already goes to the user's folder.
        if (IsUsersOwnFile(files.save))
            files.read = files.save;
    }
    return files;
}

DefaultConstantsStatus LoadDefaultConstants(const std::filesystem::path& directory,
                                            const std::filesystem::path& ramPath,
                                            EcoModelConstants& model, RamConstants& ram) {
    DefaultConstantsStatus status;
    if (IsRegularFile(ramPath)) {
        status.ramFound = true;
        status.ram = ReadRamConstants(ramPath, ram);
    }
    const std::filesystem::path modelPath = directory / kDefaultModelConstantsFile;
    if (IsRegularFile(modelPath)) {
        status.modelFound = true;
        status.model = ReadModelConstants(modelPath, model);
    }
    return status;
}

}  // namespace ecology
