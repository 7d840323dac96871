/*
 * Edits copies of the two lift values and stores them in the scenario parameters in OnOk.
 */
#include "planning/workbench/tectonic_values_dialog.h"

namespace workbench {

TectonicValuesDialog::TectonicValuesDialog(planning::PlanningObjects& objects, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), objects_(objects) {
    moderate_ = objects.ScenarioParams().TectonicModerate;
    high_ = objects.ScenarioParams().TectonicHigh;
    BindReal(104, none_);
    BindReal(105, moderate_);
    BindReal(106, high_);
    TransferToControls();
}

void TectonicValuesDialog::OnClicked(int id) {
    if (id == 107) {
        // Refills the two fields; the parameters stay as they are until OK.
        WriteNumberField(105, 0.20);
        WriteNumberField(106, 0.80);
        return;
    }
    ui::AdaptiveDialog::OnClicked(id);
}

void TectonicValuesDialog::OnOk() {
    // A failed transfer leaves the dialog open and nothing stored.
    if (!TransferFromControls())
        return;
    objects_.ScenarioParams().TectonicModerate = moderate_;
    objects_.ScenarioParams().TectonicHigh = high_;
    // Results calculated with the former lifts no longer apply.
    objects_.ClearAllCalculated();
    CloseWith(ui::kResultOk);
}

}  // namespace workbench
