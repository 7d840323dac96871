#include "planning/window/scenario_list_dialog.h"

#include "common/ui/data_table.h"
#include "common/ui/message_box.h"
#include "planning/window/define_scenario_dialog.h"

namespace workbench {

namespace {
constexpr const char* kRemoveCaption = "Remove Scenario";
}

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
    if (scenario->Predefined()) {
        ui::ShowMessage(this, "You can not remove a predefined scenario!", kRemoveCaption,
                        ui::Buttons::Ok, ui::Icon::Stop);
        return;
    }
    const QString qname = QString::fromStdString(name);
    const QString question =
        state_.objects.FirstCaseWithScenario(name)
            ? QString(
                  "%1 is in use by at least one defined case. Do you really want to remove "
                  "this scenario and case(s)?")
                  .arg(qname)
            : QString("Do you really want to remove scenario %1?").arg(qname);
    if (ui::ShowMessage(this, question, kRemoveCaption, ui::Buttons::YesNo, ui::Icon::Question) !=
        ui::Answer::Yes)
        return;
    // One operation: the scenario's cases go first.
    if (!state_.objects.RemoveScenario(name))
        return;
    grid->DeleteRow(row);
    rowNames_.erase(rowNames_.begin() + row);
    if (grid->RowCount() > 0)
        grid->SelectRow(std::min(row, grid->RowCount() - 1));
}

}  // namespace workbench
