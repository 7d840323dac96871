// The evaluation report: every case's thirteen criteria in a grid of case columns,
// spread over as many pages as the page size and the printer font need.
#pragma once

#include <vector>

#include <QRect>

#include "ecology/results/print_font_set.h"
#include "ecology/results/printable_report.h"
#include "ecology/results/report_data.h"
#include "ecology/results/report_pagination.h"

class QPainter;

namespace ecoresults {

class EvaluationReport : public PrintableReport {
  public:
    EvaluationReport(std::vector<ReportCase> cases, ReportClock clock,
                     std::string title = kReportTitle);

    // The layout on a page of `page` (the printable area, device pixels) with `fonts`.
    [[nodiscard]] EvaluationPages Layout(const PrintFontSet& fonts, const QRect& page) const;
    // Page n (from 1) of `pages`.
    void PaintPage(QPainter& painter, const PrintFontSet& fonts, const QRect& page,
                   const EvaluationPages& pages, int n) const;

    [[nodiscard]] const std::vector<ReportCase>& Cases() const { return cases_; }

    [[nodiscard]] int PageCount(const PrintFontSet& fonts, const QRect& page) const override {
        return Layout(fonts, page).PageCount();
    }
    void Paint(QPainter& painter, const PrintFontSet& fonts, const QRect& page,
               int n) const override {
        PaintPage(painter, fonts, page, Layout(fonts, page), n);
    }

  private:
    std::vector<ReportCase> cases_;
    ReportClock clock_;
    std::string title_;
};

}  // namespace ecoresults
