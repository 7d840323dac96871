// Reading and writing the headerless files of doubles that hold the ecology constants
// (*.KVB, *.RAM). The read is bounded by the layout's length: a longer file is read up
// to that length; a shorter or unreadable one changes no value (all or nothing).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "common/core/file_io.h"

namespace ecology {

// The message shown when a constants file cannot be read completely.
inline constexpr const char* kCouldNotReadValues = "Could not read values";

struct ConstantsReadStatus {
    bool ok = false;             // every value of the layout was read
    bool changed = false;        // at least one stored value changed (cases to invalidate)
    std::size_t valuesRead = 0;  // values replaced: all of the layout, or none
    std::string message;         // kCouldNotReadValues when !ok
    std::string detail;          // the underlying reason when !ok (for logs and tests)

    explicit operator bool() const { return ok; }
};

// Reads a constants file into a copy and, only when every value of `slots` (one per
// value, in file order) was read, replaces them; reports whether the file was read
// whole and whether any value changed.
[[nodiscard]] ConstantsReadStatus ReadConstantsFile(const std::filesystem::path& path,
                                                    std::span<double* const> slots);

// Writes `values` as little-endian doubles through a temporary file.
[[nodiscard]] core::IoStatus WriteConstantsFile(const std::filesystem::path& path,
                                                std::span<const double> values);

}  // namespace ecology
