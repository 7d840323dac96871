/*
 * Edits its own definition taken from a template scenario and writes it into a newly created
 * scenario at each save. The constructor binds the fields and radio groups to that definition
 * before TransferToControls shows it. The Set buttons open nested dialogs on the shared objects
 * instead.
 */
#include "planning/window/define_scenario_dialog.h"

#include "planning/window/level_values_dialogs.h"
#include "planning/window/sand_transport_values_dialog.h"
#include "planning/window/save_scenario_dialog.h"
#include "planning/window/workbench_texts.h"

namespace workbench {

DefineScenarioDialog::DefineScenarioDialog(WorkbenchState& state, const planning::Scenario& templ,
                                           QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent),
      state_(state),
      definition_(planning::DefinitionOf(templ)) {
    Bind(kPopulation, definition_.populationGrowth);
    Bind(kShrimp, definition_.shrimpPriceIncrease);
    BindRadioGroup({kClimateNone, kClimateLow, kClimateHigh}, definition_.climate);
    BindRadioGroup({kDry, kAverage, kWet}, definition_.rainfall);
    BindRadioGroup({kTectonicNone, kTectonicModerate, kTectonicHigh}, definition_.tectonic);
    BindRadioGroup({kSandNoChange, kSandModerate, kSandHigh}, definition_.sandTransport);
    OnClick(kSetClimate, [this] { RunSetDialog<ClimateValuesDialog>(); });
    OnClick(kSetTectonic, [this] { RunSetDialog<TectonicValuesDialog>(); });
    OnClick(kSetSand, [this] { RunSetDialog<SandTransportValuesDialog>(); });
    OnClick(kSave, [this] { (void)Save(); });
    OnClick(kClose, [this] { CloseConfirmed(ui::kResultOk); });
    SetConfirmation(Text(kTextSaveScenarioFirst), Text(kCaptionAddScenario));
    TransferToControls();
}

template <class SetDialog>
void DefineScenarioDialog::RunSetDialog() {
    SetDialog dialog(state_.objects, this);
    // The nested dialog is given only the shared objects, so definition_ stays as it was and the
    // change has to be marked by hand.
    if (dialog.Run() == ui::kResultOk)
        MarkModified();
}

bool DefineScenarioDialog::Save() {
    SaveScenarioDialog name(state_.objects, this);
    // The values can be applied only once SaveAsNew has a created scenario, since the lambda
    // dereferences name.Created().
    return SaveAsNew(name, [&] {
        (void)planning::ApplyDefinition(*name.Created(), definition_,
                                        state_.objects.ScenarioParams());
    });
}

}  // namespace workbench
