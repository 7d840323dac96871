/*
 * Answers the grid's questions about one cell at a time: its text, its colours and how it stands
 * against the other cases. Nothing is stored here; each answer is read from the dialog's cases and
 * marks at the time of the call. Colours and Standing both take the mark from MarkOf, so the
 * colour of a criterion value and its standing agree.
 */
#include "ecology/window/evaluation_table.h"

#include "ecology/results/criterion_properties.h"
#include "ecology/results/format_real.h"

namespace biobench {

namespace {
const ui::CellColours kHeadColours{kEvaluationHeadColour, Qt::black, Qt::white, Qt::black};
const ui::CellColours kBestColours{kBestColour, Qt::black, kBestColour, Qt::black};
const ui::CellColours kWorstColours{kWorstColour, Qt::black, kWorstColour, Qt::black};
}  // namespace

int EvaluationTable::RowCount() const {
    return kFirstCriterionRow + ecology::kCriteriaCount;
}

ui::CellValue EvaluationTable::Cell(int row, int column) const {
    // A column equal to the number of cases is still valid, because column 0 holds the labels:
    // three cases give columns 0 to 3.
    if (row < 0 || row >= RowCount() || column < 0 || column > static_cast<int>(cases_.size()))
        return std::string();
    // Row 2 gives criterion 0. The two name rows give -2 and -1, which is harmless only because
    // they return before the value is used as an index.
    const int criterion = row - kFirstCriterionRow;
    if (column == 0) {
        if (row == kScenarioRow)
            return std::string("SCENARIO");
        if (row == kStrategyRow)
            return std::string("STRATEGY");
        return std::string(ecology::CriterionLabel(criterion));
    }
    const ecoresults::ReportCase& c = cases_[static_cast<std::size_t>(column - 1)];
    if (row == kScenarioRow)
        return c.scenario;
    if (row == kStrategyRow)
        return c.strategy;
    // A case that was not computed still shows its scenario and strategy, but its criterion cells
    // are empty.
    if (!c.criteria)
        return std::string();
    return ecoresults::FormatReal((*c.criteria)[static_cast<std::size_t>(criterion)],
                                  ecoresults::CriterionDecimals(criterion));
}

// Checks its own range, since Standing passes on row and column untested: the label column, the
// name rows and columns past the last mark give kNone instead of indexing outside marks_.
ecoresults::Mark EvaluationTable::MarkOf(int row, int column) const {
    const int criterion = row - kFirstCriterionRow;
    if (column < 1 || column > static_cast<int>(marks_.size()) || criterion < 0 ||
        criterion >= ecology::kCriteriaCount)
        return ecoresults::Mark::kNone;
    return marks_[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(criterion)];
}

std::optional<ui::CellColours> EvaluationTable::Colours(int row, int column) const {
    if (column == 0 || row == kScenarioRow || row == kStrategyRow)
        return kHeadColours;
    switch (MarkOf(row, column)) {
        case ecoresults::Mark::kBest:
            return kBestColours;
        case ecoresults::Mark::kWorst:
            return kWorstColours;
        case ecoresults::Mark::kNone:
            break;
    }
    return std::nullopt;
}

ui::CellStanding EvaluationTable::Standing(int row, int column) const {
    switch (MarkOf(row, column)) {
        case ecoresults::Mark::kBest:
            return ui::CellStanding::Better;
        case ecoresults::Mark::kWorst:
            return ui::CellStanding::Worse;
        case ecoresults::Mark::kNone:
            break;
    }
    return ui::CellStanding::Plain;
}

}  // namespace biobench
