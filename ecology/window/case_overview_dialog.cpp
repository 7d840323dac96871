/*
 * Shows a grid with one row per strategy and one column per scenario and lets the user evaluate or
 * remove the case of the current cell. The grid draws its cells from table_, a gathered copy of
 * the case names, so each change to a case is also written there by WriteCell before the grid is
 * refreshed. Moving the current cell passes through CurrentCellChanged, which records the row and
 * column that Evaluate and Remove later act on. Grid columns run one ahead of the scenario
 * indices, because column 0 holds the strategy names.
 */
#include "ecology/window/case_overview_dialog.h"

#include "common/ui/confirmed_removal.h"
#include "common/ui/message_box.h"
#include "common/ui/model_grid.h"
#include "ecology/results/case_analysis_dialog.h"
#include "ecology/window/window_texts.h"

namespace biobench {

namespace {
const ui::CellColours kSelectedCaseColours{QColor(0, 0, 127), Qt::white, Qt::white, Qt::black};
const ui::CellColours kHeadColours{QColor(192, 192, 192), Qt::black, Qt::white, Qt::black};
}  // namespace

CaseOverviewDialog::CaseOverviewDialog(WindowState& state, ecoresults::PrintSettings& print,
                                       QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), state_(state), print_(print) {
    // Both ends are included, so controls 107, 108 and 109 are hidden.
    for (int id = kHiddenFirst; id <= kHiddenLast; ++id)
        ShowControl(id, false);
    // The grid is built before PositionChanged is connected, so nothing done while building
    // reaches CurrentCellChanged. The selection stays at -1, -1 until the grid reports a position.
    BuildGrid();
    if (ui::ModelGrid* grid = ModelGridOf(kGrid)) {
        connect(grid, &ui::ModelGrid::PositionChanged, this,
                [this](int row, int column) { CurrentCellChanged(row, column); });
    }
    OnClick(kEvaluate, [this] { Evaluate(); });
    OnClick(kRemove, [this] { Remove(); });
}

CaseOverviewDialog::~CaseOverviewDialog() {
    // The controls go after this part of the dialog: no more notifications from them,
    // and no more cells asked of the table.
    if (ui::ModelGrid* grid = ModelGridOf(kGrid)) {
        grid->disconnect(this);
        // The table is a member of this dialog and is destroyed before the base class takes down
        // the controls, so the grid must not keep its pointer.
        grid->SetSource(nullptr);
    }
}

void CaseOverviewDialog::BuildGrid() {
    ui::ModelGrid* grid = ModelGridOf(kGrid);
    // A missing grid control leaves the dialog without cells, and the selection then stays
    // invalid.
    if (!grid)
        return;
    const QSignalBlocker quiet(grid);
    // The current cell is the selection; its colours are the selected-case colours.
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    const auto& scenarios = state_.definitions.Scenarios();
    if (scenarios.Empty()) {
        // Column 1 is titled after scenario 0: with none, the strategy names only.
        grid->SetColumnFlags(1, grid->ColumnFlags(1) | ui::kColumnHidden);
    } else {
        grid->SetColumnTitle(1, QString::fromStdString(scenarios.First()->Name()));
        std::vector<QString> titles;
        // Starts at 1 because the existing column 1 already stands for scenario 0. With three
        // scenarios, titles holds the names of scenarios 1 and 2; with one scenario it stays
        // empty.
        for (int s = 1; s < scenarios.Count(); ++s)
            titles.push_back(QString::fromStdString(scenarios.At(s)->Name()));
        grid->InsertColumnsLike(grid->ColumnCount(), 1, titles);
    }
    grid->SetColumnColours(0, kHeadColours);
    // The table was already filled by its member initialiser, which reads the definitions through
    // state_. That is why state_ has to stay declared before table_.
    grid->SetSource(&table_);
}

// Reads back through the grid rather than from the table, and gives an empty string when there is
// no grid.
std::string CaseOverviewDialog::CellText(int row, int column) const {
    const ui::ModelGrid* grid = ModelGridOf(kGrid);
    return grid ? grid->CellText(row, column) : std::string();
}

void CaseOverviewDialog::SelectCell(int row, int column) {
    // SetPosition takes the column first, the reverse of the row and column order used by the
    // methods here.
    if (ui::ModelGrid* grid = ModelGridOf(kGrid))
        grid->SetPosition(column, row);
}

bool CaseOverviewDialog::IsCaseCell(int row, int column) const {
    // The counts are taken from the definitions at each call. With four strategies and three
    // scenarios, rows 0 to 3 and columns 1 to 3 pass, while the initial -1, -1 and the name column
    // 0 do not.
    return row >= 0 && row < state_.definitions.Strategies().Count() && column >= 1 &&
           column <= state_.definitions.Scenarios().Count();
}

void CaseOverviewDialog::CurrentCellChanged(int row, int column) {
    ui::ModelGrid* grid = ModelGridOf(kGrid);
    // The position is stored even when it is no case cell, for example a strategy name in column
    // 0. Evaluate and Remove therefore have to check it again before they index with it.
    selectedRow_ = row;
    selectedColumn_ = column;
    if (IsCaseCell(row, column)) {
        grid->MarkCell(row, column, kSelectedCaseColours);
    } else {
        grid->ClearMark();
    }
}

// Finds the cell from the strategy and scenario of the case itself, not from the selection. A
// scenario at index 2 lands in column 3.
void CaseOverviewDialog::WriteCaseCell(const ecology::EcoCase& c) {
    WriteCell(state_.definitions.Strategies().IndexOf(c.Strategy()),
              state_.definitions.Scenarios().IndexOf(c.Scenario()) + 1, c.Name());
}

void CaseOverviewDialog::WriteCell(int row, int column, const std::string& name) {
    if (!IsCaseCell(row, column))
        return;
    // Changes only the displayed copy; the definitions are left alone. The refresh that follows
    // makes the grid ask for the new name.
    table_.Write(row, column, name);
    if (ui::ModelGrid* grid = ModelGridOf(kGrid))
        grid->RefreshCells();
}

void CaseOverviewDialog::Evaluate() {
    if (!IsCaseCell(selectedRow_, selectedColumn_)) {
        ui::ShowMessage(this, Text(kTextSelectField), Text(kCaptionEvaluateCase), ui::Buttons::Ok,
                        ui::Icon::Stop);
        return;
    }
    // The range check above is what permits dereferencing At() here. The column loses one to
    // become a scenario index, so column 3 means scenario 2.
    const ecology::EcoStrategy& strategy = *state_.definitions.Strategies().At(selectedRow_);
    const ecology::EcoScenario& scenario = *state_.definitions.Scenarios().At(selectedColumn_ - 1);
    int result = ui::kResultCancel;
    {
        // The inner scope destroys the analysis window before its result is acted on.
        ecoresults::CaseAnalysisDialog analysis(state_.definitions, scenario, strategy, print_,
                                                this);
        analysis.SetProvenance(ProvenanceFor(state_));
        result = analysis.Run();
    }
    // Only OK shows the case: after Escape a saved case appears at the next opening.
    if (result == ui::kResultOk) {
        // There may be no current case even after OK, and then the grid is left as it is.
        if (const ecology::EcoCase* current = state_.definitions.CurrentCase())
            WriteCaseCell(*current);
    }
}

void CaseOverviewDialog::Remove() {
    const QString caption = Text(kCaptionRemoveCase);
    // Holds the caption by reference, so it may only be called while this method runs.
    const auto refuse = [this, &caption](int text) {
        ui::ShowMessage(this, Text(text), caption, ui::Buttons::Ok, ui::Icon::Stop);
    };
    if (!IsCaseCell(selectedRow_, selectedColumn_)) {
        refuse(kTextSelectDefinedCase);
        return;
    }
    const ecology::EcoStrategy& strategy = *state_.definitions.Strategies().At(selectedRow_);
    const ecology::EcoScenario& scenario = *state_.definitions.Scenarios().At(selectedColumn_ - 1);
    // The case is looked up in the definitions by the two names; the text shown in the cell is not
    // consulted. A valid cell without a case gets the same message as a selection outside the case
    // cells.
    ecology::EcoCase* c = state_.definitions.FindCaseFor(scenario.Name(), strategy.Name());
    if (!c) {
        refuse(kTextSelectDefinedCase);
        return;
    }
    (void)ui::ConfirmRemoval(
        this, RemovalTextsOf(kCaptionRemoveCase, kTextPredefinedCase, kTextRemoveCase),
        {c->Name(), c->IsPredefined(), false}, [&] {
            // Runs as a callback of the confirmation and uses the locals by reference. The name
            // and the predefined flag were read beforehand, and nothing here uses c once
            // RemoveCase has been given it.
            WriteCell(selectedRow_, selectedColumn_, std::string());
            return state_.definitions.RemoveCase(c);
        });
}

}  // namespace biobench
