/*
 * Adds lines on the program and its input files to a Provenance, and supplies the export's date
 * and the text of numbers. Each Add function appends one line, so the order of the calls is the
 * order in the export. A file that cannot be examined still gets its line, with an empty time or
 * "not read" in place of the result.
 */
#include "common/export/provenance_items.h"

#include <charconv>
#include <chrono>
#include <cstdlib>

#include "common/core/build_config.h"
#include "common/core/file_io.h"
#include "common/core/sha256.h"

namespace exporting {
namespace {
// The files named here are the programs' own inputs; none is near this size.
constexpr std::size_t kMaxDigestBytes = std::size_t{1} << 30;
}  // namespace

void AddProgram(Provenance& p, std::string_view program) {
    p.Add("Program", {std::string(program), std::string(core::kVersion)});
}

void AddSavedFile(Provenance& p, std::string label, const std::filesystem::path& file,
                  std::string_view none) {
    if (file.empty()) {
        p.Add(std::move(label), {std::string(none)});
        return;
    }
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(file, ec);
    std::string saved;
    if (!ec) {
        // The file clock may have another epoch and finer ticks than the system clock, hence the
        // conversion and then the cast that to_time_t needs.
        const auto system = std::filesystem::file_time_type::clock::to_sys(written);
        saved = UtcText(std::chrono::system_clock::to_time_t(
            std::chrono::time_point_cast<std::chrono::system_clock::duration>(system)));
    }
    p.Add(std::move(label), {file.string(), std::string("saved"), saved});
}

void AddFileDigest(Provenance& p, std::string label, const std::filesystem::path& file) {
    std::string error;
    const auto bytes = core::ReadFileBytes(file, kMaxDigestBytes, error);
    p.Add(std::move(label), {file.string(), std::string("SHA-256"),
                             bytes ? Sha256Of(*bytes) : std::string("not read")});
}

std::time_t ExportTime() {
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
        char* end = nullptr;
        const long long seconds = std::strtoll(epoch, &end, 10);
        // The whole text must be a number: "12x", an empty value or "-5" falls through to the
        // current time.
        if (end != epoch && *end == '\0' && seconds >= 0)
            return static_cast<std::time_t>(seconds);
    }
    return std::time(nullptr);
}

std::string ShortestText(double value) {
    // The longest such text has 24 characters. to_chars writes no terminating zero, so the string
    // is made from the range up to `end`.
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string();
}

std::string Sha256Of(std::span<const std::uint8_t> bytes) {
    return core::Sha256Hex(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace exporting
