// A report as printing sees it: a number of pages for a page size and a font set, and
// the painting of page n (from 1) on a painter whose origin is the printable area's
// top left corner.
#pragma once

#include <QRect>

class QPainter;

namespace ecoresults {

class PrintFontSet;

class PrintableReport {
  public:
    virtual ~PrintableReport() = default;
    [[nodiscard]] virtual int PageCount(const PrintFontSet& fonts, const QRect& page) const = 0;
    virtual void Paint(QPainter& painter, const PrintFontSet& fonts, const QRect& page,
                       int n) const = 0;
};

}  // namespace ecoresults
