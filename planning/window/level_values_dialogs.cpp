/*
 * Edits two scenario parameters of one variable, chosen by member pointers, in the private copy
 * values_. The base class does the binding, and the two derived dialogs only supply control ids
 * and members.
 */
#include "planning/window/level_values_dialogs.h"

namespace workbench {

LevelValuesDialog::LevelValuesDialog(const Fields& f, planning::PlanningObjects& objects,
                                     QWidget* parent)
    : ui::AdaptiveDialog(f.dialogId, parent), objects_(objects), values_(objects.ScenarioParams()) {
    // The fields are bound before TransferToControls, which fills them from the bound variables.
    Bind(f.none, none_);
    Bind(f.middle, edited_(f.middleValue));
    Bind(f.high, edited_(f.highValue));
    OnDefaults(f.defaults, edited_);
    TransferToControls();
}

// The braces fill Fields by position; the ids are all plain ints, so a swapped pair would still
// compile.
ClimateValuesDialog::ClimateValuesDialog(planning::PlanningObjects& objects, QWidget* parent)
    : LevelValuesDialog(
          {kDialogId, kNone, kLow, kHigh, kDefaults, &planning::ScenarioParameters::SeaLevelLow,
           &planning::ScenarioParameters::SeaLevelHigh},
          objects, parent) {}

TectonicValuesDialog::TectonicValuesDialog(planning::PlanningObjects& objects, QWidget* parent)
    : LevelValuesDialog({kDialogId, kNone, kModerate, kHigh, kDefaults,
                         &planning::ScenarioParameters::TectonicModerate,
                         &planning::ScenarioParameters::TectonicHigh},
                        objects, parent) {}

}  // namespace workbench
