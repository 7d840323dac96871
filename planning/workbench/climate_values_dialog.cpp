#include "planning/workbench/climate_values_dialog.h"

namespace workbench {

ClimateValuesDialog::ClimateValuesDialog(planning::PlanningObjects& objects, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), objects_(objects) {
    low_ = objects.ScenarioParams().SeaLevelLow;
    high_ = objects.ScenarioParams().SeaLevelHigh;
    BindReal(102, none_);
    BindReal(104, low_);
    BindReal(106, high_);
    TransferToControls();
}

void ClimateValuesDialog::OnClicked(int id) {
    if (id == 107) {
        WriteNumberField(104, 0.30);
        WriteNumberField(106, 1.00);
        return;
    }
    ui::AdaptiveDialog::OnClicked(id);
}

void ClimateValuesDialog::OnOk() {
    if (!TransferFromControls())
        return;
    planning::ScenarioParameters& p = objects_.ScenarioParams();
    p.SeaLevelLow = low_;
    p.SeaLevelHigh = high_;
    // The sea level rise of a scenario is derived when its climate level is set: set
    // each level again so every scenario follows the new values.
    for (planning::Scenario& s : objects_.Scenarios().Items()) {
        const std::string label = s.ClimateLabel();
        s.SetClimateChange(s.ClimateChange(), label, p);
    }
    objects_.ClearAllCalculated();
    CloseWith(ui::kResultOk);
}

}  // namespace workbench
