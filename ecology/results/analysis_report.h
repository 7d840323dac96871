// The analysis report: one page with the analysed and the base case's criteria side by
// side and the analysed case's water quality per area. What a huge font pushes past
// the page is cut at its edge.
#pragma once

#include <QRect>

#include "ecology/results/print_font_set.h"
#include "ecology/results/printable_report.h"
#include "ecology/results/report_data.h"

class QPainter;

namespace ecoresults {

class AnalysisReport : public PrintableReport {
  public:
    AnalysisReport(AnalysisReportData data, ReportClock clock, std::string title = kReportTitle);

    static constexpr int kPageCount = 1;
    void PaintPage(QPainter& painter, const PrintFontSet& fonts, const QRect& page) const;

    [[nodiscard]] int PageCount(const PrintFontSet&, const QRect&) const override {
        return kPageCount;
    }
    void Paint(QPainter& painter, const PrintFontSet& fonts, const QRect& page,
               int) const override {
        PaintPage(painter, fonts, page);
    }

  private:
    AnalysisReportData data_;
    ReportClock clock_;
    std::string title_;
};

}  // namespace ecoresults
