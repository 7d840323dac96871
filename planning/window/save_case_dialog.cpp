/*
 * Names the unsaved case and adds it to the planning objects; the name rules look up existing
 * cases through FindCase.
 */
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

bool SaveCaseDialog::Create(const std::string& name) {
    if (!unsaved_)
        return false;
    // The name must be set before AddCase. If adding fails, the old one is put back, so the
    // caller's case is left as it was.
    const std::string previous = unsaved_->Name();
    unsaved_->SetName(name);
    if (objects_.AddCase(unsaved_))
        return true;
    unsaved_->SetName(previous);
    return false;
}

}  // namespace workbench
