// The printer font: one program-wide logical font record from which printing builds
// its fonts. It starts from section "Printer" of the settings file ("FontType",
// "FontSize", "PitchAndFamily"); at exit only those three keys are written back and
// every other line of the file is kept. "FontSize" is a character height in pixels at
// 96 dpi when negative (-13 is about 10 pt), a cell height when positive.
#pragma once

#include <filesystem>
#include <string>

#include "common/core/file_io.h"
#include "common/core/profile_file.h"

namespace biobench {

inline constexpr std::size_t kMaxFaceNameLength = 31;

struct PrinterFont {
    int height = -13;
    int width = 0;
    int escapement = 0;
    int orientation = 0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charSet = 0;
    int outPrecision = 3;
    int clipPrecision = 2;
    int quality = 1;
    int pitchAndFamily = 34;
    std::string faceName = "Arial";

    bool operator==(const PrinterFont&) const = default;
};

// The record as the settings give it (missing keys at their defaults; a longer face
// name is cut to 31 characters).
[[nodiscard]] PrinterFont ReadPrinterFont(const core::ProfileFile& settings);

// Writes the three keys into the settings file at `path`, keeping its other lines (a
// missing file is created).
[[nodiscard]] core::IoStatus WritePrinterFont(const std::filesystem::path& path,
                                              const PrinterFont& font);

}  // namespace biobench
