/*
 * Maps a scenario's numeric levels to radio button ids and back again. The constructor fills the
 * bound fields from the template, TransferFromControls refreshes them from the screen, and ApplyTo
 * turns the ids into fixed levels on the scenario that the save dialog created. The flag modified_
 * ties the rest together: edits set it, a successful save clears it, and CanClose asks about
 * saving only while it is set.
 */
#include "planning/workbench/define_scenario_dialog.h"

#include "common/ui/message_box.h"
#include "planning/workbench/climate_values_dialog.h"
#include "planning/workbench/sand_transport_values_dialog.h"
#include "planning/workbench/save_scenario_dialog.h"
#include "planning/workbench/tectonic_values_dialog.h"

namespace workbench {

// With first 114, a level of -0.3 gives 114, 0 gives 115, 0.5 falls through to the last line and
// gives 115, and 1.5 gives 116.
int ThreeWayRadio(double level, int first) {
    if (level < 0)
        return first;
    if (level == 0)
        return first + 1;
    if (level == 1)
        return first + 2;
    return level < 1 ? first + 1 : first + 2;
}

int ThresholdRadio(double level, int first) {
    if (level <= 0)
        return first;
    if (level >= 1)
        return first + 2;
    return first + 1;
}

DefineScenarioDialog::DefineScenarioDialog(WorkbenchState& state, const planning::Scenario& templ,
                                           QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), state_(state) {
    // The fields must hold their start values before TransferToControls runs, since that call
    // shows them.
    population_ = templ.PopulationGrowth();
    shrimp_ = templ.ShrimpPriceIncrease();
    climate_ = static_cast<std::int16_t>(ThreeWayRadio(templ.ClimateChange(), 114));
    rainfall_ = static_cast<std::int16_t>(ThreeWayRadio(templ.Rainfall(), 118));
    tectonic_ = static_cast<std::int16_t>(ThresholdRadio(templ.TectonicLift(), 122));
    sand_ = static_cast<std::int16_t>(ThresholdRadio(templ.SandTransport(), 126));
    BindReal(109, population_);
    BindReal(112, shrimp_);
    BindRadioGroup({114, 115, 116}, climate_);
    BindRadioGroup({118, 119, 120}, rainfall_);
    BindRadioGroup({122, 123, 124}, tectonic_);
    BindRadioGroup({126, 127, 128}, sand_);
    TransferToControls();
}

void DefineScenarioDialog::OnEdited(int id) {
    if (id == 109 || id == 112)
        modified_ = true;
}

void DefineScenarioDialog::OnClicked(int id) {
    if ((id >= 114 && id <= 116) || (id >= 118 && id <= 120) || (id >= 122 && id <= 124) ||
        (id >= 126 && id <= 128)) {
        modified_ = true;
        return;
    }
    switch (id) {
        case 129: {
            ClimateValuesDialog dialog(state_.objects, this);
            // An OK here marks this dialog as modified too, so closing asks for a save even when
            // none of its own controls was touched.
            if (dialog.Run() == ui::kResultOk)
                modified_ = true;
            return;
        }
        case 130: {
            TectonicValuesDialog dialog(state_.objects, this);
            if (dialog.Run() == ui::kResultOk)
                modified_ = true;
            return;
        }
        case 131: {
            SandTransportValuesDialog dialog(state_.objects, this);
            if (dialog.Run() == ui::kResultOk)
                modified_ = true;
            return;
        }
        case 106:
            (void)Save();
            return;
        case 1:
            if (CanClose())
                CloseWith(ui::kResultOk);
            return;
        default:
            ui::AdaptiveDialog::OnClicked(id);
    }
}

bool DefineScenarioDialog::Save() {
    // The fields are checked before a scenario is created, so a refused value never
    // leaves a half-made scenario behind.
    if (!TransferFromControls())
        return false;
    SaveScenarioDialog dialog(state_.objects, this);
    if (dialog.Run() != ui::kResultOk || !dialog.Created())
        return false;
    // Cleared only once a scenario exists, so the earlier returns leave the edits marked as
    // unsaved.
    modified_ = false;
    ApplyTo(*dialog.Created());
    return true;
}

void DefineScenarioDialog::ApplyTo(planning::Scenario& s) const {
    (void)s.SetPopulationGrowth(population_);
    (void)s.SetShrimpPriceIncrease(shrimp_);
    const planning::ScenarioParameters& p = state_.objects.ScenarioParams();
    // The ids are those given to BindRadioGroup in the constructor, and the last button of each
    // group is the default case. Renumbering a group means changing both places.
    switch (climate_) {
        case 114:
            s.SetClimateChange(-1, planning::kClimateNoChange, p);
            break;
        case 115:
            s.SetClimateChange(0, planning::kClimateLowChange, p);
            break;
        default:
            s.SetClimateChange(1, planning::kClimateHighChange, p);
            break;
    }
    switch (rainfall_) {
        case 118:
            s.SetRainfall(-1, planning::kRainfallDry);
            break;
        case 119:
            s.SetRainfall(0, planning::kRainfallAverage);
            break;
        default:
            s.SetRainfall(1, planning::kRainfallWet);
            break;
    }
    switch (tectonic_) {
        case 122:
            s.SetTectonicLift(0, planning::kTectonicNone);
            break;
        // The middle button stands for one fixed level: a template lift of 0.3 selects 123 and is
        // saved as 0.5.
        case 123:
            s.SetTectonicLift(0.5, planning::kTectonicModerate);
            break;
        default:
            s.SetTectonicLift(1, planning::kTectonicHigh);
            break;
    }
    switch (sand_) {
        case 126:
            s.SetSandTransport(0, planning::kSandNoChange);
            break;
        case 127:
            s.SetSandTransport(0.5, planning::kSandModerateChange);
            break;
        default:
            s.SetSandTransport(1, planning::kSandHighChange);
            break;
    }
}

bool DefineScenarioDialog::CanClose() {
    if (!modified_)
        return true;
    switch (ui::ShowMessage(this, "Save scenario before closing?", "Add scenario",
                            ui::Buttons::YesNoCancel, ui::Icon::Question)) {
        // Yes closes the dialog only if Save succeeds. A refused field or a cancelled name dialog
        // gives false and keeps it open.
        case ui::Answer::Yes:
            return Save();
        case ui::Answer::No:
            return true;
        default:
            return false;
    }
}

}  // namespace workbench
