#include "planning/window/case_table_dialog.h"

#include "planning/engine/ui/coastal_erosion_view.h"
#include "planning/engine/ui/water_quality_view.h"

#include <QKeyEvent>

#include <map>

#include "common/core/named_object.h"
#include "common/ui/confirmed_removal.h"
#include "common/ui/data_table.h"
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

// Names as the collections compare them (core::CompareNames), for the lookup of a
// case's row and column.
struct ByName {
    bool operator()(const std::string& a, const std::string& b) const {
        return core::CompareNames(a, b) < 0;
    }
};
using NameIndex = std::map<std::string, int, ByName>;

NameIndex IndexOf(const std::vector<std::string>& names) {
    NameIndex index;
    for (std::size_t i = 0; i < names.size(); ++i)
        index.emplace(names[i], static_cast<int>(i));
    return index;
}

}  // namespace

CaseTableDialog::CaseTableDialog(WorkbenchState& state, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent),
      state_(state),
      map_(new StrategyMap(Control(StrategyMap::kAreaId))) {
    if (ui::DataTable* grid = Grid(kGrid)) {
        // A cell is never edited in place: a double-click or Enter evaluates.
        grid->SetCellEditing(false);
        grid->installEventFilter(this);
        connect(grid, &ui::DataTable::PositionChanged, this,
                [this](int row, int column) { Select(row, column); });
        connect(grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
            Select(row, column);
            if (column >= 1)
                Evaluate();
        });
    }
    OnClick(kEvaluate, [this] { Evaluate(); });
    OnClick(kRemove, [this] { Remove(); });
    OnClick(1, [this] { CloseWith(ui::kResultOk); });
    Build();
}

void CaseTableDialog::Build() {
    ui::DataTable* grid = Grid(kGrid);
    if (!grid)
        return;
    const QSignalBlocker quiet(grid);
    grid->ClearRows();
    while (grid->ColumnCount() > 2)
        grid->removeColumn(grid->ColumnCount() - 1);
    strategies_.clear();
    scenarios_.clear();
    for (const planning::Scenario& s : state_.objects.Scenarios().Items())
        scenarios_.push_back(s.Name());
    for (const planning::Strategy& s : state_.objects.Strategies().Items())
        strategies_.push_back(s.Name());
    grid->SetColumnTitle(
        1, scenarios_.empty() ? QString() : QString::fromStdString(scenarios_.front()));
    for (std::size_t k = 1; k < scenarios_.size(); ++k)
        grid->InsertColumnLike(grid->ColumnCount(), 1, QString::fromStdString(scenarios_[k]));
    ui::GridRecord row(static_cast<std::size_t>(grid->ColumnCount()), std::string());
    for (const std::string& name : strategies_) {
        row[0] = name;
        grid->AppendRow(row);
    }
    // Each cell names the first case of its pair, as FindCaseFor finds it.
    const auto strategyRow = IndexOf(strategies_);
    const auto scenarioColumn = IndexOf(scenarios_);
    for (const planning::Case& c : state_.objects.Cases().Items()) {
        const auto r = strategyRow.find(std::string(c.StrategyName()));
        const auto s = scenarioColumn.find(std::string(c.ScenarioName()));
        if (r == strategyRow.end() || s == scenarioColumn.end())
            continue;
        if (grid->CellText(r->second, s->second + 1).empty())
            grid->WriteCell(r->second, s->second + 1, c.Name());
    }
    grid->SetColumnColours(0, kNameColours);
    grid->clearSelection();
    grid->setCurrentCell(-1, -1);
    map_->Show(nullptr);
    row_ = -1;
    column_ = -1;
}

void CaseTableDialog::Select(int row, int column) {
    ui::DataTable* grid = Grid(kGrid);
    if (!grid)
        return;
    row_ = row;
    column_ = column;
    if (row < 0 || row >= static_cast<int>(strategies_.size())) {
        grid->ClearMark();
        return;
    }
    if (column >= 1) {
        grid->MarkCell(row, column, kSelectedCaseColours);
    } else {
        grid->ClearMark();
    }
    map_->Show(state_.objects.FindStrategy(strategies_[static_cast<std::size_t>(row)]));
}

bool CaseTableDialog::SelectedPair(std::string& scenario, std::string& strategy) const {
    if (row_ < 0 || row_ >= static_cast<int>(strategies_.size()) || column_ < 1 ||
        column_ > static_cast<int>(scenarios_.size()))
        return false;
    strategy = strategies_[static_cast<std::size_t>(row_)];
    scenario = scenarios_[static_cast<std::size_t>(column_ - 1)];
    return true;
}

void CaseTableDialog::ShowCaseOf(int row, int column) {
    std::string scenario;
    std::string strategy;
    if (!SelectedPair(scenario, strategy))
        return;
    const planning::Case* c = state_.objects.FindCaseFor(scenario, strategy);
    Grid(kGrid)->WriteCell(row, column, c ? c->Name() : std::string());
}

void CaseTableDialog::Evaluate() {
    std::string scenario;
    std::string strategy;
    if (!SelectedPair(scenario, strategy)) {
        ui::ShowMessage(this, Text(kTextSelectField), Text(kCaptionEvaluateCase), ui::Buttons::Ok,
                        ui::Icon::Stop);
        return;
    }
    QWidget* owner = this;
    engine_ui::CaseAnalysisActions actions;
    actions.save = [this, &owner](std::unique_ptr<planning::Case>& unsaved) {
        SaveCaseDialog dialog(state_.objects, unsaved, owner);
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
    const planning::Case* c =
        SelectedPair(scenario, strategy) ? state_.objects.FindCaseFor(scenario, strategy) : nullptr;
    if (!c) {
        ui::ShowMessage(this, Text(kTextSelectDefinedCase), Text(kCaptionRemoveCase),
                        ui::Buttons::Ok, ui::Icon::Stop);
        return;
    }
    const std::string name = c->Name();
    if (ui::ConfirmRemoval(
            this, RemovalTextsOf(kCaptionRemoveCase, kTextPredefinedCase, kTextRemoveCase),
            {name, c->Predefined(), false}, [&] { return state_.objects.RemoveCase(name); }))
        ShowCaseOf(row_, column_);  // the pair's next case, if any
}

bool CaseTableDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Grid(kGrid) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && column_ >= 1) {
            Evaluate();
            return true;
        }
    }
    return ui::AdaptiveDialog::eventFilter(watched, event);
}

}  // namespace workbench
