/*
 * Converts the printer font to device pixels, builds the normal and bold fonts from it and
 * measures them once on the device for the report layout. The same size conversion at 96 dpi gives
 * the screen font, and FromScreenFont leads back to a printer font.
 */
#include "ecology/results/print_font_set.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

namespace ecoresults {
namespace {

QFont MakeFont(const ecology::PrinterFont& font, int pixelSize, int weight) {
    QFont f(QString::fromStdString(font.faceName));
    f.setPixelSize(pixelSize);
    f.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
    f.setItalic(font.italic);
    return f;
}

}  // namespace

int DevicePixelSize(const ecology::PrinterFont& font, int dpi) {
    // The sign of the height is ignored, as FromScreenFont stores it negative: -16 at 600 dpi
    // gives 100 pixels.
    const double size = std::abs(font.height) * static_cast<double>(dpi) / 96.0;
    return std::max(1, static_cast<int>(std::lround(size)));
}

// The device is kept by pointer for TextWidth, so it must outlive the font set.
PrintFontSet::PrintFontSet(const ecology::PrinterFont& font, QPaintDevice& device)
    : device_(&device) {
    const int pixels = DevicePixelSize(font, device.logicalDpiY());
    normal_ = MakeFont(font, pixels, font.weight);
    bold_ = MakeFont(font, pixels, 700);
    const QFontMetrics normal(normal_, &device);
    const QFontMetrics bold(bold_, &device);
    lineHeight_ = std::max(1, normal.height());
    boldLineHeight_ = std::max(1, bold.height());
    averageCharWidth_ = std::max(1, normal.averageCharWidth());
    maxCharWidth_ = std::max(1, normal.maxWidth());
}

int PrintFontSet::TextWidth(const QString& text, bool bold) const {
    return QFontMetrics(bold ? bold_ : normal_, device_).horizontalAdvance(text);
}

void PrintFontSet::DrawVertical(QPainter& painter, int x, int y, const QString& text,
                                bool bold) const {
    painter.save();
    painter.setFont(bold ? bold_ : normal_);
    // Moving the origin first makes (x, y) the start of the baseline; rotating first would turn
    // the offset as well.
    painter.translate(x, y);
    painter.rotate(-90);
    painter.drawText(0, 0, text);
    painter.restore();
}

QFont ScreenFont(const ecology::PrinterFont& font) {
    return MakeFont(font, DevicePixelSize(font, 96), font.weight);
}

ecology::PrinterFont FromScreenFont(const QFont& font, const ecology::PrinterFont& previous) {
    ecology::PrinterFont result = previous;
    result.faceName = font.family().toStdString().substr(0, ecology::kFaceNameCharacters);
    int pixels = font.pixelSize();
    // Qt reports a pixel size of -1 for a font set in points. The point size is converted then: 12
    // points become 16 pixels, stored as -16.
    if (pixels <= 0)
        pixels = static_cast<int>(std::lround(font.pointSizeF() * 96.0 / 72.0));
    result.height = -std::max(1, pixels);
    result.weight = font.weight();
    result.italic = font.italic();
    result.pitchAndFamily = font.fixedPitch() ? 49 : 34;
    return result;
}

}  // namespace ecoresults
