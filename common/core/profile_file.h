// Settings ("profile") files: [Section] headers and key=value lines. Section and key
// names compare case-insensitively; a missing file, section or key gives the caller's
// default. Writing keeps every other line of the file as it was.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "file_io.h"

namespace core {

class ProfileFile {
  public:
    ProfileFile() = default;

    // Reads the file; a missing or unreadable file leaves the profile empty (false).
    bool Load(const std::filesystem::path& path);
    // Parses text directly (used by Load).
    void Parse(std::string_view text);

    [[nodiscard]] std::string GetString(std::string_view section, std::string_view key,
                                        std::string_view fallback) const;
    // As the platform's integer read: a missing key gives `fallback`; otherwise the
    // leading decimal integer of the value (optionally signed), 0 when there is none.
    [[nodiscard]] int GetInt(std::string_view section, std::string_view key, int fallback) const;

    void SetString(std::string_view section, std::string_view key, std::string_view value);
    void SetInt(std::string_view section, std::string_view key, int value);

    [[nodiscard]] std::string Text() const;
    [[nodiscard]] IoStatus Save(const std::filesystem::path& path) const;

  private:
    struct Line {
        std::string text;     // the line as read (or as written by SetString)
        std::string section;  // section the line belongs to
        std::string key;      // empty unless key=value
        std::string value;
    };
    const Line* Find(std::string_view section, std::string_view key) const;

    std::vector<Line> lines_;
};

}  // namespace core
