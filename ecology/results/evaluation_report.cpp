/*
 * Measures the table with the printer fonts, lets PaginateEvaluation spread it over pages, and
 * paints the block of rows and columns that belongs to one page. Layout and PaintPage need the
 * same fonts and page rectangle: the painter takes offsets and row height from the computed pages
 * but works out the column width again.
 */
#include "ecology/results/evaluation_report.h"

#include <algorithm>

#include <QPainter>

#include "ecology/results/report_painting.h"

namespace ecoresults {
namespace {

const QString kHeaderPadding = "     ";

}  // namespace

EvaluationReport::EvaluationReport(std::vector<ReportCase> cases, ReportClock clock,
                                   std::string title)
    : cases_(std::move(cases)), clock_(clock), title_(std::move(title)) {}

EvaluationPages EvaluationReport::Layout(const PrintFontSet& fonts, const QRect& page) const {
    EvaluationMetrics m;
    m.pageWidth = page.width();
    m.pageHeight = page.height();
    m.lineHeight = fonts.LineHeight();
    m.averageCharWidth = fonts.AverageCharWidth();
    // The width of a sample text plus one average character on either side: a sample of 80 pixels
    // and an average of 6 give 92. PaintPage repeats this expression, and the two must change
    // together or the drawn columns no longer fit the pagination.
    m.columnWidth = fonts.TextWidth("WWWWWW88") + 2 * fonts.AverageCharWidth();
    for (int i = 0; i < ecology::kCriteriaCount; ++i) {
        m.widestLabel = std::max(
            m.widestLabel, fonts.TextWidth(QString::fromUtf8(ecology::CriterionLabel(i).data())));
    }
    // The maximum runs over all cases, not those of one page, because a single tableTop serves
    // every page.
    for (const ReportCase& c : cases_)
        m.tallestHeader =
            std::max(m.tallestHeader, HeaderHeight(fonts, HeaderOf(c, kHeaderPadding)));
    m.caseCount = static_cast<int>(cases_.size());
    m.rowCount = ecology::kCriteriaCount;
    return PaginateEvaluation(m);
}

void EvaluationReport::PaintPage(QPainter& painter, const PrintFontSet& fonts, const QRect& page,
                                 const EvaluationPages& pages, int n) const {
    // The clip, pen and fonts set below are undone by the restore at the end.
    painter.save();
    painter.setClipRect(page);
    painter.setPen(Qt::black);
    DrawHeaderLine(painter, fonts, page, ReportHeaderLine(title_, clock_, 6, "EVALUATION", n));
    const PageBlock block =
        BlockOfPage(pages, n, static_cast<int>(cases_.size()), ecology::kCriteriaCount);
    // The offsets in `pages` count from the page's corner, so the corner is added here.
    const int left = page.left() + pages.tableLeft;
    const int top = page.top() + pages.tableTop;
    const int columnWidth = std::max(1, fonts.TextWidth("WWWWWW88") + 2 * fonts.AverageCharWidth());
    const int labelLeft = page.left() + 3 * fonts.AverageCharWidth();

    painter.setFont(fonts.Bold());
    painter.drawText(
        QRect(labelLeft, top - 2 * fonts.LineHeight(), left - labelLeft, fonts.LineHeight()),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, "Criteria");
    for (int k = 0; k < block.columnCount; ++k) {
        const ReportCase& c = cases_[static_cast<std::size_t>(block.firstColumn + k)];
        DrawCaseHeader(painter, fonts, HeaderOf(c, kHeaderPadding), left + k * columnWidth,
                       columnWidth, top);
    }
    painter.setFont(fonts.Normal());
    for (int r = 0; r < block.rowCount; ++r) {
        // Rows and columns of the block count from 0 on each page; firstRow and firstColumn turn
        // them into criterion and case indices.
        const int i = block.firstRow + r;
        const int y = top + r * pages.rowHeight;
        painter.drawText(QRect(labelLeft, y, left - labelLeft, pages.rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                         QString::fromUtf8(ecology::CriterionLabel(i).data()));
        for (int k = 0; k < block.columnCount; ++k) {
            const ReportCase& c = cases_[static_cast<std::size_t>(block.firstColumn + k)];
            DrawCentred(painter, QRect(left + k * columnWidth, y, columnWidth, pages.rowHeight),
                        CriterionText(c, i));
        }
    }
    // Grid lines between rows and columns.
    const int right = left + block.columnCount * columnWidth;
    const int bottom = top + block.rowCount * pages.rowHeight;
    // The loop includes rowCount to close the grid, so 13 rows get 14 lines. Horizontal lines
    // start at the labels, vertical ones at the first case column.
    for (int r = 0; r <= block.rowCount; ++r)
        painter.drawLine(labelLeft, top + r * pages.rowHeight, right, top + r * pages.rowHeight);
    for (int k = 0; k <= block.columnCount; ++k)
        painter.drawLine(left + k * columnWidth, top, left + k * columnWidth, bottom);
    painter.restore();
}

}  // namespace ecoresults
