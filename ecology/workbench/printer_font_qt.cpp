/*
 * Converts the printer font record to a Qt font and back. Both directions split pitchAndFamily by
 * the same constants, with HintOf and FamilyOf as the two halves of the family mapping. The way
 * back is not exact: two Qt hints can share one family, and the height always comes back negative.
 */
#include "ecology/workbench/printer_font_qt.h"

#include <cmath>
#include <cstdlib>

namespace biobench {

namespace {

// Family in the high nibble of pitch and family, pitch in its low two bits.
constexpr int kFixedPitch = 1;
constexpr int kVariablePitch = 2;
constexpr int kRoman = 0x10;
constexpr int kSwiss = 0x20;
constexpr int kModern = 0x30;
constexpr int kScript = 0x40;
constexpr int kDecorative = 0x50;

QFont::StyleHint HintOf(int family) {
    switch (family) {
        case kRoman:
            return QFont::Serif;
        case kSwiss:
            return QFont::SansSerif;
        case kModern:
            return QFont::TypeWriter;
        case kScript:
            return QFont::Cursive;
        case kDecorative:
            return QFont::Decorative;
        default:
            return QFont::AnyStyle;
    }
}

// Monospace and Fantasy have no family of their own, so they return from a round trip as
// TypeWriter and Decorative. Hints without a match give 0, which HintOf turns into AnyStyle.
int FamilyOf(QFont::StyleHint hint) {
    switch (hint) {
        case QFont::Serif:
            return kRoman;
        case QFont::SansSerif:
            return kSwiss;
        case QFont::TypeWriter:
        case QFont::Monospace:
            return kModern;
        case QFont::Cursive:
            return kScript;
        case QFont::Decorative:
        case QFont::Fantasy:
            return kDecorative;
        default:
            return 0;
    }
}

}  // namespace

QFont ToQFont(const PrinterFont& font) {
    QFont q(QString::fromStdString(font.faceName));
    // The sign is dropped, so -13 and 13 both give 13 pixels; a height of 0 becomes 1 because Qt
    // needs a pixel size above zero.
    q.setPixelSize(std::max(1, std::abs(font.height)));
    // Weight 0 stands for no preference and becomes the normal 400; other values are held within
    // Qt's range of 1 to 1000.
    q.setWeight(
        static_cast<QFont::Weight>(std::clamp(font.weight == 0 ? 400 : font.weight, 1, 1000)));
    q.setItalic(font.italic);
    q.setUnderline(font.underline);
    q.setStrikeOut(font.strikeOut);
    // The default 34 is 0x22: the high nibble 0x20 gives SansSerif, and the low bits 2 mean
    // variable pitch.
    q.setStyleHint(HintOf(font.pitchAndFamily & 0xf0));
    q.setFixedPitch((font.pitchAndFamily & 3) == kFixedPitch);
    return q;
}

PrinterFont FromQFont(const QFont& font, const PrinterFont& base) {
    PrinterFont out = base;
    // Qt reports a pixel size of -1 for a font set in points, so the size is then derived at 96
    // dpi: 10 pt * 96 / 72 = 13.33, rounded to 13 and stored as -13.
    const int pixels = font.pixelSize() > 0
                           ? font.pixelSize()
                           : static_cast<int>(std::lround(font.pointSizeF() * 96.0 / 72.0));
    out.height = -std::max(1, pixels);
    out.weight = static_cast<int>(font.weight());
    out.italic = font.italic();
    out.underline = font.underline();
    out.strikeOut = font.strikeOut();
    out.faceName = font.family().toStdString();
    if (out.faceName.size() > kMaxFaceNameLength)
        out.faceName.resize(kMaxFaceNameLength);
    out.pitchAndFamily =
        FamilyOf(font.styleHint()) | (font.fixedPitch() ? kFixedPitch : kVariablePitch);
    return out;
}

}  // namespace biobench
