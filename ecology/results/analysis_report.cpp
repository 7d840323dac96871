/*
 * Draws a single page from top to bottom: header line, title bar, a table of criteria for two
 * cases, a second title bar and a table of water quality per area. Positions are worked out from
 * the font's line height and character width, and each block starts from the bottom of the one
 * above, so a change in one height moves all that follows. In both tables the texts are drawn
 * first and the grid lines afterwards, from the same row and column sizes.
 */
#include "ecology/results/analysis_report.h"

#include <algorithm>

#include <QPainter>

#include "ecology/results/format_real.h"
#include "ecology/results/report_painting.h"

namespace ecoresults {

AnalysisReport::AnalysisReport(AnalysisReportData data, ReportClock clock, std::string title)
    : data_(std::move(data)), clock_(clock), title_(std::move(title)) {}

void AnalysisReport::PaintPage(QPainter& painter, const PrintFontSet& fonts,
                               const QRect& page) const {
    // Paired with the restore at the end, so that the clip, pen and font set here do not stay with
    // the caller's painter.
    painter.save();
    painter.setClipRect(page);
    painter.setPen(Qt::black);
    const int line = fonts.LineHeight();
    const int average = fonts.AverageCharWidth();
    DrawHeaderLine(painter, fonts, page, ReportHeaderLine(title_, clock_, 5, "ANALYSIS", 1));
    DrawTitleBar(painter, fonts, page, page.top() + 3 * line, page.top() + 6 * line,
                 "- ANALYSIS RESULTS -");

    // Criteria: labels, then the analysed and the base case.
    const ReportCase* cases[2] = {&data_.analysed, &data_.base};
    // Index 0 is the analysed case and 1 the base case, both here and in `cases`; the loops over k
    // in this table rely on the two arrays agreeing.
    const CaseHeader headers[2] = {HeaderOf(data_.analysed, {}), HeaderOf(data_.base, {})};
    // The label column fits the widest criterion label or its bold heading, whichever is wider, so
    // labels do not run into the values.
    int labelWidth = fonts.TextWidth("Criteria", true);
    for (int i = 0; i < ecology::kCriteriaCount; ++i) {
        labelWidth = std::max(
            labelWidth, fonts.TextWidth(QString::fromUtf8(ecology::CriterionLabel(i).data())));
    }
    // Both columns take the height of the taller header, plus a small gap, so that their values
    // start on the same row.
    const int headerHeight =
        std::max(HeaderHeight(fonts, headers[0]), HeaderHeight(fonts, headers[1])) + average;
    // Rows are 1.4 line heights in whole units: a line height of 20 gives 140 / 5 = 28. The lower
    // bound of 1 keeps rows from collapsing onto one another with a tiny font.
    const int rowHeight = std::max(1, line * 7 / 5);
    const int columnWidth = fonts.TextWidth("WWWWWW88") + 2 * average;
    const int left = page.left() + 3 * average;
    const int valuesLeft = left + labelWidth + 2 * average;
    int top = page.top() + 7 * line;
    const int headTop = top;
    // From here on `top` is both the lower edge of the table head and the upper edge of the first
    // row; `headTop` keeps the upper edge for the grid.
    top += headerHeight;
    painter.setFont(fonts.Bold());
    painter.drawText(QRect(left, headTop, labelWidth, headerHeight),
                     Qt::AlignLeft | Qt::AlignBottom | Qt::TextDontClip, "Criteria");
    for (int k = 0; k < 2; ++k)
        DrawCaseHeader(painter, fonts, headers[k], valuesLeft + k * columnWidth, columnWidth, top);
    painter.setFont(fonts.Normal());
    for (int i = 0; i < ecology::kCriteriaCount; ++i) {
        const int y = top + i * rowHeight;
        painter.drawText(QRect(left, y, labelWidth, rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                         QString::fromUtf8(ecology::CriterionLabel(i).data()));
        for (int k = 0; k < 2; ++k) {
            DrawCentred(painter, QRect(valuesLeft + k * columnWidth, y, columnWidth, rowHeight),
                        CriterionText(*cases[k], i));
        }
    }
    const int tableBottom = top + ecology::kCriteriaCount * rowHeight;
    const int tableRight = valuesLeft + 2 * columnWidth;
    // One line more than there are rows: r = 0 separates the head from the values and the last one
    // closes the table.
    for (int r = 0; r <= ecology::kCriteriaCount; ++r)
        painter.drawLine(left, top + r * rowHeight, tableRight, top + r * rowHeight);
    painter.drawLine(left, headTop, tableRight, headTop);
    for (int x : {left, valuesLeft, valuesLeft + columnWidth, tableRight})
        painter.drawLine(x, headTop, x, tableBottom);

    // Water quality of the analysed case per area.
    const int barTop = tableBottom + 2 * line;
    DrawTitleBar(painter, fonts, page, barTop, barTop + 3 * line, "- WATER QUALITY -");
    const QString heads[3][2] = {{"Concentration TBT", "(microg/l)"},
                                 {"Concentration PCB", "(microg/l)"},
                                 // The value is the fraction of the area, as on screen.
                                 {"Oil slick", "(% of area)"}};
    // Starting from the width used in the criteria table keeps these columns at least as wide; the
    // loop widens them if either line of a heading needs more room.
    int areaColumn = columnWidth;
    for (const auto& h : heads)
        areaColumn = std::max(
            {areaColumn, fonts.TextWidth(h[0]) + 2 * average, fonts.TextWidth(h[1]) + 2 * average});
    const int areaLabel = fonts.TextWidth("Area", true) + 4 * average;
    const int qualityHead = barTop + 4 * line;
    // Headings take two lines, so the first area starts two rows below the head: with rows of 28,
    // 56 units lower.
    const int qualityTop = qualityHead + 2 * rowHeight;
    painter.setFont(fonts.Bold());
    painter.drawText(QRect(left, qualityHead, areaLabel, 2 * rowHeight),
                     Qt::AlignCenter | Qt::TextDontClip, "Area");
    painter.setFont(fonts.Normal());
    for (int k = 0; k < 3; ++k) {
        const int x = left + areaLabel + k * areaColumn;
        DrawCentred(painter, QRect(x, qualityHead, areaColumn, rowHeight), heads[k][0]);
        DrawCentred(painter, QRect(x, qualityHead + rowHeight, areaColumn, rowHeight), heads[k][1]);
    }
    // Indexed by area number in the loop below, so it must hold at least kAreaCount names.
    const char* const areas[] = {"A", "B", "C", "D", "E"};
    for (int a = 0; a < ecology::kAreaCount; ++a) {
        const int y = qualityTop + a * rowHeight;
        DrawCentred(painter, QRect(left, y, areaLabel, rowHeight), areas[a]);
        // Without water quality the area names and the grid are still printed, and the value cells
        // stay blank.
        if (!data_.quality)
            continue;
        const AreaWaterQuality& q = (*data_.quality)[static_cast<std::size_t>(a)];
        // The order must match `heads`, since k selects both the heading and the value.
        const double values[3] = {q.tbt, q.pcb, q.oilPercent};
        for (int k = 0; k < 3; ++k) {
            DrawCentred(painter, QRect(left + areaLabel + k * areaColumn, y, areaColumn, rowHeight),
                        QString::fromStdString(FormatReal(values[k], 4)));
        }
    }
    const int qualityRight = left + areaLabel + 3 * areaColumn;
    const int qualityBottom = qualityTop + ecology::kAreaCount * rowHeight;
    painter.drawLine(left, qualityHead, qualityRight, qualityHead);
    for (int r = 0; r <= ecology::kAreaCount; ++r)
        painter.drawLine(left, qualityTop + r * rowHeight, qualityRight,
                         qualityTop + r * rowHeight);
    // The first column has its own width, hence the special case for k = 0. With left = 0,
    // areaLabel = 60 and areaColumn = 100, the loop draws at 0, 60, 160 and 260, and the line
    // after it closes the table at 360.
    for (int k = 0; k <= 3; ++k) {
        const int x = k == 0 ? left : left + areaLabel + (k - 1) * areaColumn;
        painter.drawLine(x, qualityHead, x, qualityBottom);
    }
    painter.drawLine(qualityRight, qualityHead, qualityRight, qualityBottom);
    painter.restore();
}

}  // namespace ecoresults
