/*
 * Moves the printer font between its record and the settings file. Reading starts from a default
 * record and replaces three fields; writing loads the file, sets the same three keys and saves it,
 * so both functions must agree on section and key names.
 */
#include "ecology/workbench/printer_font.h"

namespace biobench {

namespace {
constexpr const char* kSection = "Printer";
}

PrinterFont ReadPrinterFont(const core::ProfileFile& settings) {
    PrinterFont font;
    // The field's own default is passed as the fallback, so the defaults stay in one place, the
    // struct.
    font.height = settings.GetInt(kSection, "FontSize", font.height);
    font.pitchAndFamily = settings.GetInt(kSection, "PitchAndFamily", font.pitchAndFamily);
    font.faceName = settings.GetString(kSection, "FontType", font.faceName);
    // The length is counted in bytes of the string: a 40-byte name keeps its first 31.
    if (font.faceName.size() > kMaxFaceNameLength)
        font.faceName.resize(kMaxFaceNameLength);
    return font;
}

core::IoStatus WritePrinterFont(const std::filesystem::path& path, const PrinterFont& font) {
    // The existing file has to be loaded before the keys are set, as Save writes out what this
    // object holds.
    core::ProfileFile settings;
    (void)settings.Load(path);  // missing: written anew
    settings.SetString(kSection, "FontType", font.faceName);
    settings.SetInt(kSection, "FontSize", font.height);
    settings.SetInt(kSection, "PitchAndFamily", font.pitchAndFamily);
    return settings.Save(path);
}

}  // namespace biobench
