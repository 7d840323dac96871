#include "planning/workbench/save_scenario_dialog.h"

#include <memory>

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
    if (ControlText(101).trimmed().isEmpty()) {
        ui::ShowMessage(this, Text(kTextPleaseEnterName), {}, ui::Buttons::Ok, ui::Icon::Stop);
        return;
    }
    if (!TransferFromControls())
        return;
    const std::string name = ControlText(101).trimmed().toStdString();
    auto scenario = std::make_unique<planning::Scenario>(name, "");
    if (!objects_.AddScenario(scenario)) {
        ui::ShowMessage(this, Text(kTextNameExists), {}, ui::Buttons::Ok, ui::Icon::Stop);
        return;
    }
    created_ = objects_.FindScenario(name);
    CloseWith(ui::kResultOk);
}

}  // namespace workbench
