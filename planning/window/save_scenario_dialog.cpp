/*
 * Sets up the name rules shared by the naming dialogs and, once a name is accepted, creates a
 * scenario under it for the caller to fetch through Created().
 */
#include "planning/window/save_scenario_dialog.h"

#include <memory>

#include "planning/window/workbench_state.h"
#include "planning/window/workbench_texts.h"

namespace workbench {

ui::NameRules PlanningNameRules(std::function<bool(const std::string&)> taken,
                                const QString& helpText) {
    ui::NameRules rules;
    rules.blankText = Text(kTextPleaseEnterName);
    rules.takenText = Text(kTextNameExists);
    rules.taken = std::move(taken);
    rules.helpTextDialog = kHelpTextDialog;
    rules.helpText = helpText;
    return rules;
}

SaveScenarioDialog::SaveScenarioDialog(planning::PlanningObjects& objects, QWidget* parent)
    : ui::NameDialog(kDialogId,
                     PlanningNameRules(
                         [&objects](const std::string& name) { return objects.FindScenario(name); },
                         "SaveScen"),
                     parent),
      objects_(objects) {}

bool SaveScenarioDialog::Create(const std::string& name) {
    auto scenario = std::make_unique<planning::Scenario>(name, "");
    // The scenario is looked up by name after the add because Created() must hand out the
    // collection's own object; a refused add leaves created_ null and Create returns false.
    created_ = objects_.AddScenario(scenario) ? objects_.FindScenario(name) : nullptr;
    return created_ != nullptr;
}

}  // namespace workbench
