// Start-up read of the default constants files: "KAVRABIO.RAM" then "KAVRABIO.KVB",
// each only when it exists. A missing file keeps the defaults silently.
//
// The program and the RAM library read one "KAVRABIO.RAM": the user's copy in the user
// data folder (by the rules of the settings: an installed program, or one whose folder
// it cannot write), when it is a regular file owned by the user, else the one shipped
// beside the library. The RAM input dialogs save to the user's copy.
#pragma once

#include <filesystem>

#include "common/core/program_folders.h"

#include "ecology/model/eco_model_constants.h"
#include "ecology/model/ram_constants.h"

namespace ecology {

inline constexpr const char* kDefaultRamConstantsFile = "KAVRABIO.RAM";
inline constexpr const char* kDefaultModelConstantsFile = "KAVRABIO.KVB";

struct DefaultConstantsStatus {
    ConstantsReadStatus ram;    // ok=false, valuesRead=0 when the file is absent
    ConstantsReadStatus model;  // likewise
    bool ramFound = false;
    bool modelFound = false;
};

// Where a program in `programDir` (absolute) reads "KAVRABIO.RAM" and where its RAM
// input dialogs save it.
struct RamConstantsFiles {
    std::filesystem::path read;     // the user's copy when there is one, else `shipped`
    std::filesystem::path save;     // the user's copy (installed), else `shipped`
    std::filesystem::path shipped;  // beside the RAM library
};
[[nodiscard]] RamConstantsFiles RamConstantsFilesFor(const std::filesystem::path& programDir,
                                                     const core::UserFolders& user);

// True when `path` is a regular file (not a link to one) owned by this process's user.
[[nodiscard]] bool IsUsersOwnFile(const std::filesystem::path& path);

// Reads "KAVRABIO.KVB" from `directory` (the program's directory) and the RAM constants
// from `ramFile`. The outcome may be ignored; it is returned for callers that
// invalidate cases or want to know.
DefaultConstantsStatus LoadDefaultConstants(const std::filesystem::path& directory,
                                            const std::filesystem::path& ramFile,
                                            EcoModelConstants& model, RamConstants& ram);

}  // namespace ecology
