#include "planning/window/scenario_list_dialog.h"

#include "common/ui/confirmed_removal.h"
#include "common/ui/data_table.h"
#include "planning/window/define_scenario_dialog.h"
#include "planning/window/workbench_texts.h"

namespace workbench {

ScenarioListDialog::ScenarioListDialog(WorkbenchState& state, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), state_(state) {
    if (ui::DataTable* grid = Grid(kGrid)) {
        grid->SetRowSelection(true);
        grid->SetCellEditing(false);
    }
    OnClick(kAdd, [this] { DefineScenario(); });
    OnClick(kRemove, [this] { RemoveScenario(); });
    Fill();
}

void ScenarioListDialog::Fill() {
    ui::DataTable* grid = Grid(kGrid);
    rowNames_.clear();
    if (!grid)
        return;
    grid->ClearRows();
    for (const planning::Scenario& s : state_.objects.Scenarios().Items()) {
        grid->AppendRow({s.Name(), s.PopulationFactor(1) * 100.0,
                         (s.ShrimpPrice(1) - 150.0) / 150.0 * 100.0, s.ClimateLabel(),
                         s.RainfallLabel(), s.TectonicLabel(), s.SandTransportLabel()});
        rowNames_.push_back(s.Name());
    }
    grid->clearSelection();
}

void ScenarioListDialog::DefineScenario() {
    const ui::DataTable* grid = Grid(kGrid);
    const int row = grid ? grid->SelectedRow() : -1;
    const planning::Scenario* chosen =
        (row >= 0 && row < static_cast<int>(rowNames_.size()))
            ? state_.objects.FindScenario(rowNames_[static_cast<std::size_t>(row)])
            : state_.objects.BaseScenario();
    // Without a base scenario (a file may lack it) the dialog starts from new values.
    const planning::Scenario fresh("", "");
    DefineScenarioDialog dialog(state_, chosen ? *chosen : fresh, this);
    dialog.Run();
    Fill();
}

void ScenarioListDialog::RemoveScenario() {
    ui::DataTable* grid = Grid(kGrid);
    const int row = grid ? grid->SelectedRow() : -1;
    if (row < 0 || row >= static_cast<int>(rowNames_.size()))
        return;
    const std::string name = rowNames_[static_cast<std::size_t>(row)];
    const planning::Scenario* scenario = state_.objects.FindScenario(name);
    if (!scenario)
        return;
    // One operation: the scenario's cases go first.
    if (!ui::ConfirmRemoval(
            this,
            RemovalTextsOf(kCaptionRemoveScenario, kTextPredefinedScenario, kTextRemoveScenario,
                           kTextScenarioInUse),
            {name, scenario->Predefined(), state_.objects.FirstCaseWithScenario(name) != nullptr},
            [&] { return state_.objects.RemoveScenario(name); }))
        return;
    grid->DeleteRow(row);
    rowNames_.erase(rowNames_.begin() + row);
    if (grid->RowCount() > 0)
        grid->SelectRow(ui::IndexAfterRemoval(row, grid->RowCount()));
}

}  // namespace workbench
