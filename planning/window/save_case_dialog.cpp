#include "planning/window/save_case_dialog.h"

#include "planning/window/save_scenario_dialog.h"

namespace workbench {

SaveCaseDialog::SaveCaseDialog(planning::PlanningObjects& objects,
                               std::unique_ptr<planning::Case>& unsaved, QWidget* parent)
    : ui::NameDialog(
          kDialogId,
          PlanningNameRules([&objects](const std::string& name) { return objects.FindCase(name); },
                            "SaveCase"),
          parent),
      objects_(objects),
      unsaved_(unsaved) {}

void SaveCaseDialog::Commit() {
    if (!unsaved_)
        return;
    const std::string previous = unsaved_->Name();
    unsaved_->SetName(Name());
    if (!objects_.AddCase(unsaved_))
        unsaved_->SetName(previous);
}

}  // namespace workbench
