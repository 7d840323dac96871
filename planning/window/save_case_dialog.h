// "Save case" (dialog 1200): names a newly evaluated case and adds it to the cases. A
// blank name or one that is taken (in any letter case) is refused and the dialog stays
// open.
#pragma once

#include <memory>

#include "common/ui/name_dialog.h"
#include "planning/data/planning_objects.h"

namespace workbench {

class SaveCaseDialog : public ui::NameDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 1200;
    enum ControlId : int { kName = 101 };

    // `unsaved` is taken by the collection on OK (it becomes null).
    SaveCaseDialog(planning::PlanningObjects& objects, std::unique_ptr<planning::Case>& unsaved,
                   QWidget* parent = nullptr);

  protected:
    bool Create(const std::string& name) override;

  private:
    planning::PlanningObjects& objects_;
    std::unique_ptr<planning::Case>& unsaved_;
};

}  // namespace workbench
