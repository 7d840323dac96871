/*
 * Extends the shared name rules with a ban on blanks inside the name, then turns the working copy
 * into a strategy from the name and description entered.
 */
#include "planning/window/save_strategy_dialog.h"

#include "planning/window/save_scenario_dialog.h"
#include "planning/window/workbench_texts.h"

namespace workbench {

namespace {
ui::NameRules StrategyNameRules(planning::PlanningObjects& objects) {
    ui::NameRules rules = PlanningNameRules(
        [&objects](const std::string& name) { return objects.StrategyNameTaken(name); },
        "SaveStrat");
    rules.innerBlankText = Text(kTextNoBlanksInName);
    return rules;
}
}  // namespace

SaveStrategyDialog::SaveStrategyDialog(planning::PlanningObjects& objects,
                                       planning::StrategyWorkingCopy& copy, QWidget* parent)
    : ui::NameDialog(kDialogId, StrategyNameRules(objects), parent),
      objects_(objects),
      copy_(copy) {
    Bind(kDescription, description_);
    // Has to follow Bind, which ties the control to description_; the field therefore starts out
    // empty.
    TransferToControls();
}

bool SaveStrategyDialog::Create(const std::string& name) {
    // A null result makes Create report failure and leaves Saved() null.
    saved_ = objects_.SaveStrategyCopy(copy_, name, description_);
    return saved_ != nullptr;
}

}  // namespace workbench
