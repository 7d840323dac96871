// The printer font: the one font record all printing starts from, kept for the run and
// written back to section "Printer" of the settings file at exit. Its height is in
// pixels at 96 dots per inch (negative: the character height, as the font dialog
// gives it; positive: the cell height); printing scales it to the printer.
#pragma once

#include <filesystem>
#include <string>

#include "common/core/file_io.h"

#include "common/core/profile_file.h"

namespace ecology {

inline constexpr const char* kPrinterSection = "Printer";
inline constexpr int kFaceNameCharacters = 31;

struct PrinterFont {
    std::string faceName = "Arial";
    int height = -13;
    int pitchAndFamily = 34;
    int weight = 400;
    bool italic = false;
    bool operator==(const PrinterFont&) const = default;
};

// Keys "FontType", "FontSize" and "PitchAndFamily"; missing keys keep the defaults.
[[nodiscard]] PrinterFont ReadPrinterFont(const core::ProfileFile& settings);
// Writes the three keys and nothing else.
void WritePrinterFont(core::ProfileFile& settings, const PrinterFont& font);
// The same into the settings file at `path`, keeping its other lines (a missing file is
// created).
[[nodiscard]] core::IoStatus WritePrinterFont(const std::filesystem::path& path,
                                              const PrinterFont& font);

}  // namespace ecology
