// Provenance lines both programs write: the program and its version, a file with the
// time it was last saved, a file's or some bytes' SHA-256.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "common/export/workbook.h"

namespace exporting {

// "Program", the program's name, the version of this build.
void AddProgram(Provenance& p, std::string_view program);
// `label`, the file's path, "saved", its time of last writing (UTC); for an empty path
// `label` and `none`.
void AddSavedFile(Provenance& p, std::string label, const std::filesystem::path& file,
                  std::string_view none);
// `label`, the file's path, "SHA-256", the digest of its contents; "not read" when it
// cannot be read.
void AddFileDigest(Provenance& p, std::string label, const std::filesystem::path& file);

// The date of an export: now, or SOURCE_DATE_EPOCH (seconds since 1970) when that is
// set, so that an export can be made again byte for byte.
[[nodiscard]] std::time_t ExportTime();

// The shortest text that reads back as `value` ("0.1", "80").
[[nodiscard]] std::string ShortestText(double value);

[[nodiscard]] std::string Sha256Of(std::span<const std::uint8_t> bytes);

}  // namespace exporting
