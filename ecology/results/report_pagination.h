// Pagination of the evaluation report: how many criterion rows and case columns fit a
// page, how many pages the report has, and which block of rows and columns page n
// shows. Pure arithmetic on device units, so that any page size can be tried.
#pragma once

namespace ecoresults {

struct EvaluationMetrics {
    int pageWidth = 0;
    int pageHeight = 0;
    int lineHeight = 0;
    int averageCharWidth = 0;
    int columnWidth = 0;    // text width of "WWWWWW88" plus two average widths
    int widestLabel = 0;    // the widest criterion label
    int tallestHeader = 0;  // the tallest column header (vertical text)
    int caseCount = 0;
    int rowCount = 13;  // criteria
};

struct EvaluationPages {
    int tableLeft = 0;
    int tableTop = 0;
    int rowHeight = 0;
    int rowsPerPage = 1;
    int columnsPerPage = 1;
    int pagesAcross = 1;
    int pagesDown = 1;
    [[nodiscard]] int PageCount() const { return pagesAcross * pagesDown; }
};

// At least one row and one column a page even when the table's head leaves no room
// (a huge font): what does not fit is cut at the page's edge.
[[nodiscard]] EvaluationPages PaginateEvaluation(const EvaluationMetrics& m);

// The rows and columns page n (from 1) shows: all row blocks of the first column
// block come first.
struct PageBlock {
    int firstRow = 0;
    int rowCount = 0;
    int firstColumn = 0;  // case index
    int columnCount = 0;
};
[[nodiscard]] PageBlock BlockOfPage(const EvaluationPages& pages, int page, int caseCount,
                                    int rowCount = 13);

}  // namespace ecoresults
