/*
 * Reads the two default files independently of each other, so a missing or short one does not keep
 * the other from being read.
 */
#include "ecology/model/default_constants.h"

#include <system_error>

namespace ecology {

namespace {

// With an error code the query returns false instead of throwing, so a path that cannot be
// examined counts as absent.
bool IsRegularFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

DefaultConstantsStatus LoadDefaultConstants(const std::filesystem::path& directory,
                                            EcoModelConstants& model, RamConstants& ram) {
    DefaultConstantsStatus status;
    const std::filesystem::path ramPath = directory / kDefaultRamConstantsFile;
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
