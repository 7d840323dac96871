#include "ecology/window/scenario_overview_dialog.h"

#include "common/ui/confirmed_removal.h"
#include "common/ui/data_table.h"
#include "ecology/window/scenario_editor_dialog.h"
#include "ecology/window/window_texts.h"

namespace biobench {

QString TrendLabel(ecology::SpeciesTrend trend) {
    switch (trend) {
        case ecology::SpeciesTrend::Negative:
            return Text(kTrendNegative);
        case ecology::SpeciesTrend::NoTrend:
            return Text(kTrendNone);
        case ecology::SpeciesTrend::Positive:
            return Text(kTrendPositive);
    }
    return {};
}

ScenarioOverviewDialog::ScenarioOverviewDialog(WindowState& state, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), state_(state) {
    ui::DataTable* grid = Grid(kGrid);
    if (grid) {
        grid->SetRowSelection(true);
        grid->SetCellEditing(false);
        grid->ClearRows();
    }
    for (const ecology::EcoScenario& s : state_.definitions.Scenarios().Items())
        AppendRow(s);
    if (grid) {
        connect(grid, &ui::DataTable::PositionChanged, this, [this] { ReadSelectedRow(); });
    }
    OnClick(kAdd, [this] { AddScenario(); });
    OnClick(kRemove, [this] { RemoveScenario(); });
    SelectRow(0);
}

void ScenarioOverviewDialog::AppendRow(const ecology::EcoScenario& s) {
    if (ui::DataTable* grid = Grid(kGrid)) {
        grid->AppendRow({s.Name(), s.Economy() * 100.0, TrendLabel(s.SpeciesTrend()).toStdString(),
                         s.Pollution() * 100.0, s.SeaLevelRise()});
    }
    rowNames_.push_back(s.Name());
}

void ScenarioOverviewDialog::SelectRow(int row) {
    ui::DataTable* grid = Grid(kGrid);
    if (grid && row >= 0 && row < grid->RowCount())
        grid->SelectRow(row);
    ReadSelectedRow();
}

void ScenarioOverviewDialog::ReadSelectedRow() {
    ui::DataTable* grid = Grid(kGrid);
    const int count = static_cast<int>(rowNames_.size());
    int row = grid ? grid->SelectedRow() : -1;
    if ((row < 0 || row >= count) && count > 0) {
        row = 0;
        const QSignalBlocker quiet(grid);
        grid->SelectRow(0);
    }
    selected_ = row >= 0 && row < count
                    ? state_.definitions.FindScenario(rowNames_[static_cast<std::size_t>(row)])
                    : nullptr;
    SetControlText(kDescription,
                   selected_ ? QString::fromStdString(selected_->Description()) : QString());
}

void ScenarioOverviewDialog::AddScenario() {
    ReadSelectedRow();
    ScenarioEditorDialog editor(
        state_, selected_, [this](const ecology::EcoScenario& s) { AppendRow(s); }, this);
    editor.Run();
}

void ScenarioOverviewDialog::RemoveScenario() {
    ReadSelectedRow();
    if (!selected_)
        return;
    const std::string name = selected_->Name();
    // The model's one operation removes the scenario's cases first.
    const bool inUse = state_.definitions.FindCaseWithScenario(name) != nullptr;
    const int row = Grid(kGrid)->SelectedRow();
    if (!ui::ConfirmRemoval(this,
                            RemovalTextsOf(kCaptionRemoveScenario, kTextPredefinedScenario,
                                           kTextRemoveScenario, kTextScenarioInUse),
                            {name, selected_->IsPredefined(), inUse},
                            [&] { return state_.definitions.RemoveScenario(selected_); }))
        return;
    selected_ = nullptr;
    {
        const QSignalBlocker quiet(Grid(kGrid));
        Grid(kGrid)->DeleteRow(row);
    }
    rowNames_.erase(rowNames_.begin() + row);
    const int left = static_cast<int>(rowNames_.size());
    SelectRow(row >= left - 1 ? row - 1 : row);
}

ScenarioOverviewDialog::~ScenarioOverviewDialog() {
    // The controls go after this part of the dialog: no more notifications from them.
    if (QObject* w = Grid(kGrid))
        w->disconnect(this);
}

}  // namespace biobench
