/*
 * Shows a table of strategies down and scenarios across, with a map of the selected strategy.
 * Column 0 holds the strategy names, so scenario k sits in grid column k + 1 throughout. Select
 * records the position, SelectedPair turns it into names for evaluating and removing, and both of
 * these then refresh the one cell through ShowCaseOf. Build replaces the whole table and drops the
 * selection.
 */
#include "planning/window/case_table_dialog.h"

#include "planning/engine/ui/coastal_erosion_view.h"
#include "planning/engine/ui/water_quality_view.h"

#include <QKeyEvent>

#include "common/ui/confirmed_removal.h"
#include "common/ui/message_box.h"
#include "planning/engine/ui/case_analysis_dialog.h"
#include "planning/window/save_case_dialog.h"
#include "planning/window/strategy_map.h"
#include "planning/window/workbench_texts.h"

namespace workbench {

namespace {

const ui::CellColours kNameColours{QColor(192, 192, 192), Qt::black, QColor(0, 0, 127), Qt::white};
// Dark blue with white text, also while the cell is the grid's current one.
const ui::CellColours kSelectedCaseColours{QColor(0, 0, 127), Qt::white, QColor(0, 0, 127),
                                           Qt::white};

}  // namespace

// The two grid callbacks look up the table at the time of the call, so Build can replace it
// without making new callbacks. The row count is 0 until a table exists, which keeps the text
// callback from being needed before then.
CaseTableDialog::CaseTableDialog(WorkbenchState& state, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent),
      state_(state),
      map_(new StrategyMap(Control(StrategyMap::kAreaId))),
      cells_(
          [this] { return pairs_ ? pairs_->Rows() : 0; },
          [this](int row, int column) -> const std::string& { return pairs_->Text(row, column); }) {
    if (ui::ModelGrid* grid = ModelGridOf(kGrid)) {
        // A cell is never edited in place: a double-click or Enter evaluates.
        grid->installEventFilter(this);
        connect(grid, &ui::ModelGrid::PositionChanged, this,
                [this](int row, int column) { Select(row, column); });
        connect(grid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
            // Selects first so that Evaluate works on the cell that was double-clicked. In the
            // name column the double-click only selects.
            Select(index.row(), index.column());
            if (index.column() >= 1)
                Evaluate();
        });
    }
    OnClick(kEvaluate, [this] { Evaluate(); });
    OnClick(kRemove, [this] { Remove(); });
    OnClick(1, [this] { CloseWith(ui::kResultOk); });
    Build();
}

CaseTableDialog::~CaseTableDialog() {
    // The grid reads the table until it goes.
    if (ui::ModelGrid* grid = ModelGridOf(kGrid))
        grid->SetSource(nullptr);
}

void CaseTableDialog::Build() {
    ui::ModelGrid* grid = ModelGridOf(kGrid);
    if (!grid)
        return;
    // Keeps the grid's signals from reaching Select while the table and columns are being
    // exchanged.
    const QSignalBlocker quiet(grid);
    // The grid lets go of the old table before emplace destroys it, and gets the source back once
    // the columns fit the new one.
    grid->SetSource(nullptr);
    pairs_.emplace(state_.objects);
    const std::vector<std::string>& scenarios = pairs_->Scenarios();
    // Columns 0 and 1 are kept, the latter as the pattern for the further scenarios: three
    // scenarios reuse column 1 and insert two more. With no scenario, column 1 stays with an empty
    // title.
    grid->TruncateColumns(2);
    grid->SetColumnTitle(1,
                         scenarios.empty() ? QString() : QString::fromStdString(scenarios.front()));
    std::vector<QString> more;
    for (std::size_t k = 1; k < scenarios.size(); ++k)
        more.push_back(QString::fromStdString(scenarios[k]));
    grid->InsertColumnsLike(grid->ColumnCount(), 1, more);
    grid->SetSource(&cells_);
    grid->SetColumnColours(0, kNameColours);
    grid->ClearMark();
    grid->clearSelection();
    grid->setCurrentIndex({});
    map_->Show(nullptr);
    // -1 stands for no selection; SelectedPair refuses it.
    row_ = -1;
    column_ = -1;
}

void CaseTableDialog::Select(int row, int column) {
    ui::ModelGrid* grid = ModelGridOf(kGrid);
    if (!grid)
        return;
    row_ = row;
    column_ = column;
    // The position is recorded even when it is outside the table, so a later Evaluate or Remove
    // finds no pair and does not act on the previous one.
    if (row < 0 || row >= pairs_->Rows()) {
        grid->ClearMark();
        return;
    }
    // A name cell shows its strategy on the map but marks no case.
    if (column >= 1) {
        grid->MarkCell(row, column, kSelectedCaseColours);
    } else {
        grid->ClearMark();
    }
    map_->Show(state_.objects.FindStrategy(pairs_->Strategies()[static_cast<std::size_t>(row)]));
}

// Writes the two names only when it returns true. Row 2, column 3 gives the strategy at index 2
// and the scenario at index 2, as the name column is subtracted.
bool CaseTableDialog::SelectedPair(std::string& scenario, std::string& strategy) const {
    if (row_ < 0 || row_ >= pairs_->Rows() || column_ < 1 ||
        column_ > static_cast<int>(pairs_->Scenarios().size()))
        return false;
    strategy = pairs_->Strategies()[static_cast<std::size_t>(row_)];
    scenario = pairs_->Scenarios()[static_cast<std::size_t>(column_ - 1)];
    return true;
}

void CaseTableDialog::ShowCaseOf(int row, int column) {
    std::string scenario;
    std::string strategy;
    if (!SelectedPair(scenario, strategy))
        return;
    // The table counts scenarios without the name column, hence column - 1. The pair's names are
    // not used here; fetching them just checks that the stored position is valid.
    pairs_->Update(row, column - 1);
    ModelGridOf(kGrid)->RefreshCells();
}

void CaseTableDialog::Evaluate() {
    std::string scenario;
    std::string strategy;
    if (!SelectedPair(scenario, strategy)) {
        ui::ShowMessage(this, Text(kTextSelectField), Text(kCaptionEvaluateCase), ui::Buttons::Ok,
                        ui::Icon::Stop);
        return;
    }
    // The actions capture this variable by reference because they are made before the analysis
    // dialog exists. Once it is set to that dialog below, the windows they open get it as parent;
    // it returns to this dialog before the analysis is destroyed.
    QWidget* owner = this;
    engine_ui::CaseAnalysisActions actions;
    actions.save = [this, &owner](std::unique_ptr<planning::Case>& unsaved) {
        SaveCaseDialog dialog(state_.objects, unsaved, owner);
        // OK alone is not enough: the case counts as saved only when the save dialog has also
        // emptied the caller's pointer.
        return dialog.Run() == ui::kResultOk && !unsaved;
    };
    actions.waterQuality = [this, &owner](planning::Case& shown) {
        engine_ui::WaterQualityView view(state_.calculator, shown, {}, owner);
        view.Run();
    };
    actions.erosion = [this, &owner](planning::Case& shown) {
        engine_ui::CoastalErosionView view(state_.calculator, shown, {}, owner);
        view.Run();
    };
    actions.provenance = ProvenanceFor(state_);
    {
        engine_ui::CaseAnalysisDialog analysis(state_.objects, &state_.calculator, scenario,
                                               strategy, std::move(actions), this);
        owner = &analysis;
        analysis.Run();
        owner = this;
    }
    // However the analysis ended, the cell shows the pair's case now.
    ShowCaseOf(row_, column_);
}

void CaseTableDialog::Remove() {
    std::string scenario;
    std::string strategy;
    // A selected cell without a case is handled like no selection, and the message asks for a
    // defined case.
    const planning::Case* c =
        SelectedPair(scenario, strategy) ? state_.objects.FindCaseFor(scenario, strategy) : nullptr;
    if (!c) {
        ui::ShowMessage(this, Text(kTextSelectDefinedCase), Text(kCaptionRemoveCase),
                        ui::Buttons::Ok, ui::Icon::Stop);
        return;
    }
    // A copy, because the name is still needed while the case that holds it is being removed.
    const std::string name = c->Name();
    if (ui::ConfirmRemoval(
            this, RemovalTextsOf(kCaptionRemoveCase, kTextPredefinedCase, kTextRemoveCase),
            {name, c->Predefined(), false}, [&] { return state_.objects.RemoveCase(name); }))
        ShowCaseOf(row_, column_);  // the pair's next case, if any
}

bool CaseTableDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ModelGridOf(kGrid) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only Enter on a case cell is taken and kept from the grid; on the name column or without
        // a selection it goes the normal way.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && column_ >= 1) {
            Evaluate();
            return true;
        }
    }
    return ui::AdaptiveDialog::eventFilter(watched, event);
}

}  // namespace workbench
