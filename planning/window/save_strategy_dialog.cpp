#include "planning/window/save_strategy_dialog.h"

#include "planning/window/save_scenario_dialog.h"
#include "planning/window/workbench_texts.h"

namespace workbench {

SaveStrategyDialog::SaveStrategyDialog(planning::PlanningObjects& objects,
                                       planning::StrategyWorkingCopy& copy, QWidget* parent)
    : ui::NameDialog(
          kDialogId,
          PlanningNameRules(
              [&objects](const std::string& name) { return objects.StrategyNameTaken(name); },
              "SaveStrat"),
          parent),
      objects_(objects),
      copy_(copy) {
    Bind(kDescription, description_);
    TransferToControls();
}

bool SaveStrategyDialog::Check() {
    if (Name().find(' ') != std::string::npos)
        return Refuse(kName, Text(kTextNameOrCancel), {}, ui::Icon::Stop);
    return ui::NameDialog::Check();
}

bool SaveStrategyDialog::Create(const std::string& name) {
    saved_ = objects_.SaveStrategyCopy(copy_, name, description_);
    return saved_ != nullptr;
}

}  // namespace workbench
