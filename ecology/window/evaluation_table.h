// The evaluation table of step 6 as its grid reads it, a cell at a time: column 0 the
// row titles, column j + 1 case j; row 0 the scenarios, row 1 the strategies, then a row
// per criterion with the values as the tables write them. The title column and the two
// name rows have the head colours; the best value of a criterion is green and counts as
// better, the worst red and worse.
#pragma once

#include <vector>

#include "common/ui/model_grid.h"
#include "ecology/results/evaluation_marks.h"
#include "ecology/results/report_data.h"

namespace biobench {

// Colours of the best and the worst value, and of the head column and name rows.
inline const QColor kBestColour(0, 255, 0);
inline const QColor kWorstColour(255, 0, 0);
inline const QColor kEvaluationHeadColour(192, 192, 192);

class EvaluationTable : public ui::GridSource {
  public:
    static constexpr int kScenarioRow = 0;
    static constexpr int kStrategyRow = 1;
    static constexpr int kFirstCriterionRow = 2;

    // Not owned; both must outlive the table.
    EvaluationTable(const std::vector<ecoresults::ReportCase>& cases,
                    const std::vector<ecoresults::CaseMarks>& marks)
        : cases_(cases), marks_(marks) {}

    [[nodiscard]] int RowCount() const override;
    [[nodiscard]] ui::CellValue Cell(int row, int column) const override;
    [[nodiscard]] std::optional<ui::CellColours> Colours(int row, int column) const override;
    [[nodiscard]] ui::CellStanding Standing(int row, int column) const override;

  private:
    [[nodiscard]] ecoresults::Mark MarkOf(int row, int column) const;

    const std::vector<ecoresults::ReportCase>& cases_;
    const std::vector<ecoresults::CaseMarks>& marks_;
};

}  // namespace biobench
