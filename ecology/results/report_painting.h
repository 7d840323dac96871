// Drawing helpers the two printed reports share: the header line, a grey bar with a
// bold title, a cell with its text centred, and a case's vertical column header.
#pragma once

#include <QRect>
#include <QString>

#include "ecology/results/print_font_set.h"
#include "ecology/results/report_data.h"

class QPainter;

namespace ecoresults {

void DrawHeaderLine(QPainter& painter, const PrintFontSet& fonts, const QRect& page,
                    const std::string& line);
// A light-grey bar across the page from line `fromLine` to `toLine` with `title` centred.
void DrawTitleBar(QPainter& painter, const PrintFontSet& fonts, const QRect& page, int top,
                  int bottom, const QString& title);
void DrawCentred(QPainter& painter, const QRect& cell, const QString& text);
// The three lines of a case's column header (name, "Scenario: S", "Strategy: T").
struct CaseHeader {
    QString name;
    QString scenario;
    QString strategy;
};
[[nodiscard]] CaseHeader HeaderOf(const ReportCase& c, const QString& padding);
[[nodiscard]] int HeaderHeight(const PrintFontSet& fonts, const CaseHeader& h);
// Draws the header turned by 90 degrees in the column [left, left + width), its text
// ending at `bottom`.
void DrawCaseHeader(QPainter& painter, const PrintFontSet& fonts, const CaseHeader& h, int left,
                    int width, int bottom);
// The value of criterion i as the reports write it; empty when not computable.
[[nodiscard]] QString CriterionText(const ReportCase& c, int i);

}  // namespace ecoresults
