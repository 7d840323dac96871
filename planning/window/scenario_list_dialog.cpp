/*
 * Shows one table row per scenario and opens the dialogs that add or remove them. The table is
 * only a view: a row leads back to its scenario by name, so the rows must be brought up to date
 * after each change to the collection.
 */
#include "planning/window/scenario_list_dialog.h"

#include "common/ui/confirmed_removal.h"
#include "common/ui/data_table.h"
#include "planning/window/define_scenario_dialog.h"
#include "planning/window/workbench_texts.h"

namespace workbench {

ScenarioListDialog::ScenarioListDialog(WorkbenchState& state, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), state_(state), rows_(Grid(kGrid)) {
    OnClick(kAdd, [this] { DefineScenario(); });
    OnClick(kRemove, [this] { RemoveScenario(); });
    Fill();
}

void ScenarioListDialog::Fill() {
    rows_.Clear();
    for (const planning::Scenario& s : state_.objects.Scenarios().Items()) {
        // Both numbers are shown as percentages: a population factor of 1.2 gives 120, and a
        // shrimp price of 180 gives (180 - 150) / 150 * 100 = 20, the change against 150.
        rows_.Append(s.Name(), {s.Name(), s.PopulationFactor(1) * 100.0,
                                (s.ShrimpPrice(1) - 150.0) / 150.0 * 100.0, s.ClimateLabel(),
                                s.RainfallLabel(), s.TectonicLabel(), s.SandTransportLabel()});
    }
    // With no row selected, Add starts from the base scenario and Remove does nothing.
    rows_.Select(-1);
}

void ScenarioListDialog::DefineScenario() {
    const std::string* name = rows_.SelectedName();
    const planning::Scenario* chosen =
        name ? state_.objects.FindScenario(*name) : state_.objects.BaseScenario();
    // Without a base scenario (a file may lack it) the dialog starts from new values.
    const planning::Scenario fresh("", "");
    DefineScenarioDialog dialog(state_, chosen ? *chosen : fresh, this);
    dialog.Run();
    Fill();
}

void ScenarioListDialog::RemoveScenario() {
    const int row = rows_.SelectedRow();
    if (row < 0)
        return;
    // Copied, since the name is still needed while the scenario is being removed.
    const std::string name = *rows_.SelectedName();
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
    rows_.Remove(row);
    // The count is read after the row is gone, and an empty table gets no selection.
    if (rows_.Count() > 0)
        rows_.Select(ui::IndexAfterRemoval(row, rows_.Count()));
}

}  // namespace workbench
