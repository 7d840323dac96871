/*
 * Lets the user collect calculated cases from a grid into a list and makes that list the model's
 * alternatives. The list starts as a copy of the current alternatives, and adding or removing
 * changes only this copy until Commit writes it to the model. Adding takes the grid's current
 * cell, looks up its case and tests it against the list before appending. The list control is
 * refilled from the copy after either change, so its row numbers serve as indexes into the copy.
 */
#include "planning/mca/ui/alternatives_dialog.h"

#include <iostream>

#include "common/ui/message_box.h"
#include "common/ui/wait_cursor.h"
#include "planning/mca/case_selection.h"
#include "planning/mca/mca_file_section.h"
#include "planning/mca/ui/mca_texts.h"

namespace mca_ui {

// The callbacks given to cells_ read pairs_ through this, so they are valid only while the dialog
// lives.
AlternativesDialog::AlternativesDialog(McaContext context, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent),
      context_(context),
      pairs_(context_.objects),
      cells_(
          [this] { return pairs_.Rows(); },
          [this](int row, int column) -> const std::string& { return pairs_.Text(row, column); }) {
    for (int k = 0; k < context_.model.Alternatives.Count(); ++k) {
        const mca::HierarchyNode& a = *context_.model.Alternatives.At(k);
        selected_.push_back({a.Name(), a.Description(), a.ScenarioName, a.StrategyName});
    }
    OnClick(kAdd, [this] { Add(); });
    OnClick(kRemove, [this] { Remove(); });
    FillCases();
    ShowSelected(0);
}

// Members such as cells_ are destroyed before the base class and its child widgets, so the grid
// has to let go of its source here.
AlternativesDialog::~AlternativesDialog() {
    // The grid reads the table until it goes.
    if (ui::ModelGrid* grid = ModelGridOf(kCases))
        grid->SetSource(nullptr);
}

void AlternativesDialog::FillCases() {
    ui::ModelGrid* grid = ModelGridOf(kCases);
    if (!grid)
        return;
    const std::vector<std::string>& scenarios = pairs_.Scenarios();
    std::vector<QString> more;
    for (std::size_t k = 0; k < scenarios.size(); ++k) {
        const QString title = QString::fromStdString(scenarios[k]);
        // The first scenario takes the existing column 1 and the others get new columns modelled
        // on it, so scenario k belongs to column k + 1; Add undoes this shift.
        if (k == 0) {
            grid->SetColumnTitle(1, title);
        } else {
            more.push_back(title);
        }
    }
    grid->InsertColumnsLike(grid->ColumnCount(), 1, more);
    grid->SetSource(&cells_);
    connect(grid, &ui::ModelGrid::PositionChanged, this,
            [this](int row, int column) { Mark(row, column); });
    grid->SetPosition(1, 0);
    Mark(0, 1);
}

void AlternativesDialog::Mark(int row, int column) {
    ui::ModelGrid* grid = ModelGridOf(kCases);
    if (row < 0 || row >= pairs_.Rows() || column < 1)
        return;
    grid->MarkCell(row, column, kMarkSteps23);
}

void AlternativesDialog::ShowSelected(int selectRow) {
    QStringList names;
    for (const mca::SelectedCase& c : selected_)
        names << QString::fromStdString(c.name);
    SetItems(kSelected, names);
    // An empty list selects -1; otherwise the row is limited to the last one, so asking for row 5
    // of 3 names selects row 2.
    SelectIndex(kSelected, names.isEmpty() ? -1 : std::min(selectRow, int(names.size()) - 1));
}

void AlternativesDialog::Add() {
    const ui::ModelGrid* grid = ModelGridOf(kCases);
    const int row = grid->CurrentRow();
    const int column = grid->CurrentColumn();
    // Column 0 holds no case, and the column may equal the scenario count: with 3 scenarios,
    // columns 1 to 3 pass and become indexes 0 to 2 below.
    if (column < 1 || row < 0 || row >= pairs_.Rows() ||
        column > static_cast<int>(pairs_.Scenarios().size()))
        return;
    const planning::Case* c = pairs_.At(row, column - 1);
    const auto refuse = [this](int text) {
        ui::ShowMessage(this, Text(text), Text(kCaptionError), ui::Buttons::Ok, ui::Icon::Stop);
    };
    if (!c)
        return refuse(kTextCaseNotCalculated);
    const mca::SelectedCase added{c->Name(), c->Description(), c->ScenarioName(),
                                  c->StrategyName()};
    switch (mca::CheckCaseSelection(selected_, added)) {
        case mca::SelectionProblem::kMixed:
            return refuse(kTextSameScenarioOrStrategy);
        case mca::SelectionProblem::kRepeated:
            return refuse(kTextCaseSelected);
        case mca::SelectionProblem::kNone:
            break;
    }
    selected_.push_back(added);
    ShowSelected(static_cast<int>(selected_.size()) - 1);
}

void AlternativesDialog::Remove() {
    const int row = SelectedIndex(kSelected);
    if (row < 0 || row >= static_cast<int>(selected_.size()))
        return;
    selected_.erase(selected_.begin() + row);
    ShowSelected(0);
}

bool AlternativesDialog::Check() {
    if (selected_.empty())
        return Refuse(kCases, Text(kTextSelectCases), Text(kCaptionError), ui::Icon::Stop);
    return true;
}

void AlternativesDialog::Commit() {
    ui::WaitCursor wait;
    context_.model.ReplaceAlternatives(selected_, mca::RoughValuesFrom(context_.objects),
                                       &std::cerr);
}

}  // namespace mca_ui
