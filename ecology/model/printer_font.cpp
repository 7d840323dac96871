/*
 * Moves the printer font between its struct and the settings. Only face name, height and
 * pitch-and-family are stored, so weight and italic come back as the struct's defaults after a
 * read.
 */
#include "ecology/model/printer_font.h"

namespace ecology {

PrinterFont ReadPrinterFont(const core::ProfileFile& settings) {
    PrinterFont font;
    font.faceName = settings.GetString(kPrinterSection, "FontType", font.faceName);
    if (font.faceName.size() > kFaceNameCharacters)
        font.faceName.resize(kFaceNameCharacters);
    // A key that is present but empty would otherwise leave no face name, so the default is put
    // back; a height of 0 is treated likewise.
    if (font.faceName.empty())
        font.faceName = PrinterFont{}.faceName;
    font.height = settings.GetInt(kPrinterSection, "FontSize", font.height);
    if (font.height == 0)
        font.height = PrinterFont{}.height;
    font.pitchAndFamily = settings.GetInt(kPrinterSection, "PitchAndFamily", font.pitchAndFamily);
    return font;
}

void WritePrinterFont(core::ProfileFile& settings, const PrinterFont& font) {
    settings.SetString(kPrinterSection, "FontType", font.faceName);
    settings.SetInt(kPrinterSection, "FontSize", font.height);
    settings.SetInt(kPrinterSection, "PitchAndFamily", font.pitchAndFamily);
}

core::IoStatus WritePrinterFont(const std::filesystem::path& path, const PrinterFont& font) {
    // The file is loaded before the keys are set so that Save writes its other entries back too.
    core::ProfileFile settings;
    (void)settings.Load(path);  // missing: written anew
    WritePrinterFont(settings, font);
    return settings.Save(path);
}

}  // namespace ecology
