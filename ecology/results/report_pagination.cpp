/*
 * Splits a table of cases (columns) and rows over pages. PaginateEvaluation derives the grid from
 * font and page sizes, and BlockOfPage finds the cells of one page in it.
 */
#include "ecology/results/report_pagination.h"

#include <algorithm>

namespace ecoresults {

EvaluationPages PaginateEvaluation(const EvaluationMetrics& m) {
    EvaluationPages p;
    p.tableLeft = 6 * m.averageCharWidth + m.widestLabel;
    p.tableTop = 6 * m.lineHeight + m.tallestHeader;
    // Integer arithmetic: a line height of 20 gives 28. The lower limits of 1 here and below
    // prevent division by zero.
    p.rowHeight = std::max(1, m.lineHeight * 7 / 5);
    const int columnWidth = std::max(1, m.columnWidth);
    p.rowsPerPage = std::max(1, (m.pageHeight - p.tableTop) / p.rowHeight);
    p.columnsPerPage = std::max(1, (m.pageWidth - p.tableLeft) / columnWidth);
    // Rounds up: 25 cases at 10 per page give 24 / 10 + 1 = 3.
    p.pagesAcross = m.caseCount <= 0 ? 1 : (m.caseCount - 1) / p.columnsPerPage + 1;
    p.pagesDown = m.rowCount <= 0 ? 1 : (m.rowCount - 1) / p.rowsPerPage + 1;
    return p;
}

PageBlock BlockOfPage(const EvaluationPages& pages, int page, int caseCount, int rowCount) {
    PageBlock b;
    if (page < 1 || page > pages.PageCount())
        return b;
    // Pages run down before across: with pagesDown 2, page 3 is row block 0 of column block 1.
    const int rowBlock = (page - 1) % pages.pagesDown;
    const int columnBlock = (page - 1) / pages.pagesDown;
    b.firstRow = rowBlock * pages.rowsPerPage;
    // The last block may be short: 45 rows at 20 per page leave 5 from row 40.
    b.rowCount = std::clamp(rowCount - b.firstRow, 0, pages.rowsPerPage);
    b.firstColumn = columnBlock * pages.columnsPerPage;
    b.columnCount = std::clamp(caseCount - b.firstColumn, 0, pages.columnsPerPage);
    return b;
}

}  // namespace ecoresults
