/*
 * Creates a scenario under the name the user enters and offers it to the planning objects, which
 * decide whether the name is free. An empty or taken name is refused with a message and the dialog
 * stays open. Only an accepted scenario sets created_ and closes the dialog.
 */
#include "planning/workbench/save_scenario_dialog.h"

#include <memory>

#include <QLineEdit>

#include "common/ui/help_text_dialog.h"
#include "common/ui/message_box.h"
#include "planning/workbench/workbench_state.h"
#include "planning/workbench/workbench_texts.h"

namespace workbench {

SaveScenarioDialog::SaveScenarioDialog(planning::PlanningObjects& objects, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), objects_(objects) {
    BindText(101, name_);
    TransferToControls();
}

void SaveScenarioDialog::OnClicked(int id) {
    if (id == 998) {
        ui::ShowHelpText(this, kHelpTextDialog, "SaveScen");
        return;
    }
    ui::AdaptiveDialog::OnClicked(id);
}

void SaveScenarioDialog::OnOk() {
    // A refused name leaves the focus in the name field, ready for another one.
    const auto refuse = [this](int text) {
        ui::ShowMessage(this, Text(text), {}, ui::Buttons::Ok, ui::Icon::Stop);
        if (auto* field = ControlAs<QLineEdit>(101)) {
            field->setFocus(Qt::OtherFocusReason);
            field->selectAll();
        }
    };
    if (ControlText(101).trimmed().isEmpty()) {
        refuse(kTextPleaseEnterName);
        return;
    }
    if (!TransferFromControls())
        return;
    // Taken from the control and trimmed, so spaces around a name do not make it a different one:
    // " Dry " becomes "Dry".
    const std::string name = ControlText(101).trimmed().toStdString();
    auto scenario = std::make_unique<planning::Scenario>(name, "");
    if (!objects_.AddScenario(scenario)) {
        refuse(kTextNameExists);
        return;
    }
    // Looked up by name, because the local pointer need not hold the scenario any more once the
    // collection has accepted it.
    created_ = objects_.FindScenario(name);
    CloseWith(ui::kResultOk);
}

}  // namespace workbench
