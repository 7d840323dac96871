// The printer font record as a Qt font and back, for printing and the font dialog.
// The height is a character height in pixels at 96 dpi when negative (Qt's pixel
// size), a cell height when positive (taken as the pixel size too); pitch and family
// become the fixed-pitch flag and the style hint.
#pragma once

#include <QFont>

#include "ecology/workbench/printer_font.h"

namespace biobench {

[[nodiscard]] QFont ToQFont(const PrinterFont& font);

// The record for `font`; the fields a Qt font does not carry (width, escapement,
// orientation, character set, precisions, quality) come from `base`.
[[nodiscard]] PrinterFont FromQFont(const QFont& font, const PrinterFont& base = {});

}  // namespace biobench
