/*
 * Draws and measures the text pieces that printed reports are put together from, taking fonts,
 * line height and text widths from the PrintFontSet passed in. A column header takes two steps:
 * HeaderOf composes its three strings, and HeaderHeight measures or DrawCaseHeader draws the same
 * strings, so the measured room matches the drawn text. DrawCentred sets no font, so its caller
 * selects one on the painter first.
 */
#include "ecology/results/report_painting.h"

#include <algorithm>

#include <QPainter>

#include "ecology/results/criterion_properties.h"
#include "ecology/results/format_real.h"

namespace ecoresults {

void DrawHeaderLine(QPainter& painter, const PrintFontSet& fonts, const QRect& page,
                    const std::string& line) {
    painter.setFont(fonts.Normal());
    // The rectangle is four page widths wide and clipping is off, so a long line is not cut at the
    // rectangle's edge.
    painter.drawText(QRect(page.left(), page.top(), page.width() * 4, fonts.LineHeight()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                     QString::fromStdString(line));
}

void DrawTitleBar(QPainter& painter, const PrintFontSet& fonts, const QRect& page, int top,
                  int bottom, const QString& title) {
    // The bar stays one unit high even when bottom equals top.
    const QRect bar(page.left(), top, page.width(), std::max(1, bottom - top));
    painter.fillRect(bar, QColor(192, 192, 192));
    painter.setFont(fonts.Bold());
    painter.drawText(bar, Qt::AlignCenter | Qt::TextDontClip, title);
}

void DrawCentred(QPainter& painter, const QRect& cell, const QString& text) {
    painter.drawText(cell, Qt::AlignCenter | Qt::TextDontClip, text);
}

CaseHeader HeaderOf(const ReportCase& c, const QString& padding) {
    return {QString::fromStdString(c.name),
            "Scenario: " + QString::fromStdString(c.scenario) + padding,
            "Strategy: " + QString::fromStdString(c.strategy) + padding};
}

int HeaderHeight(const PrintFontSet& fonts, const CaseHeader& h) {
    // The text is drawn turned, so its width is the height the header needs; the name is measured
    // in bold because it is drawn in bold.
    return std::max(
        {fonts.TextWidth(h.name, true), fonts.TextWidth(h.scenario), fonts.TextWidth(h.strategy)});
}

void DrawCaseHeader(QPainter& painter, const PrintFontSet& fonts, const CaseHeader& h, int left,
                    int width, int bottom) {
    const int line = fonts.LineHeight();
    const int block = 3 * line;
    int x = left + std::max(0, (width - block) / 2) + line * 3 / 4;
    const int y = bottom - fonts.AverageCharWidth() / 2;
    fonts.DrawVertical(painter, x, y, h.name, true);
    x += line;
    fonts.DrawVertical(painter, x, y, h.scenario, false);
    x += line;
    fonts.DrawVertical(painter, x, y, h.strategy, false);
}

QString CriterionText(const ReportCase& c, int i) {
    // A case without criteria gives an empty text, so its cell stays blank instead of showing a
    // number.
    if (!c.criteria)
        return {};
    return QString::fromStdString(
        FormatReal((*c.criteria)[static_cast<std::size_t>(i)], CriterionDecimals(i)));
}

}  // namespace ecoresults
