// The four fonts every printed report is drawn with, made from the printer font for one
// paint device: normal, bold (weight 700), and both turned by 90 degrees for vertical
// headers (drawn through a rotated painter). The font's height is given in pixels at
// 96 dpi and scaled to the device's resolution; widths are measured on the device.
#pragma once

#include <QFont>
#include <QString>

#include "ecology/model/printer_font.h"

class QPaintDevice;
class QPainter;

namespace ecoresults {

class PrintFontSet {
  public:
    PrintFontSet(const ecology::PrinterFont& font, QPaintDevice& device);

    [[nodiscard]] const QFont& Normal() const { return normal_; }
    [[nodiscard]] const QFont& Bold() const { return bold_; }

    [[nodiscard]] int LineHeight() const { return lineHeight_; }
    [[nodiscard]] int BoldLineHeight() const { return boldLineHeight_; }
    [[nodiscard]] int AverageCharWidth() const { return averageCharWidth_; }
    [[nodiscard]] int MaxCharWidth() const { return maxCharWidth_; }
    [[nodiscard]] int TextWidth(const QString& text, bool bold = false) const;

    // Text from (x, y) upwards, its baseline to the right of x (the page turned left).
    void DrawVertical(QPainter& painter, int x, int y, const QString& text, bool bold) const;

  private:
    QPaintDevice* device_;
    QFont normal_;
    QFont bold_;
    int lineHeight_ = 1;
    int boldLineHeight_ = 1;
    int averageCharWidth_ = 1;
    int maxCharWidth_ = 1;
};

// Pixel size of the printer font on a device of `dpi` dots per inch (at least 1).
[[nodiscard]] int DevicePixelSize(const ecology::PrinterFont& font, int dpi);
// The printer font as a Qt font at its screen size (for the font dialog), and back.
[[nodiscard]] QFont ScreenFont(const ecology::PrinterFont& font);
[[nodiscard]] ecology::PrinterFont FromScreenFont(const QFont& font,
                                                  const ecology::PrinterFont& previous);

}  // namespace ecoresults
