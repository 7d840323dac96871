// "Save strategy" (dialog 1400): the name and description under which a working copy
// becomes a new strategy. A blank name, a name with blanks and a taken name (a
// strategy's, a well-known measure set's, or a set in use) are refused; the dialog
// stays open with its fields as they were.
#pragma once

#include <string>

#include "common/ui/name_dialog.h"
#include "planning/data/planning_objects.h"

namespace workbench {

class SaveStrategyDialog : public ui::NameDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 1400;
    enum ControlId : int { kName = 101, kDescription = 102 };

    SaveStrategyDialog(planning::PlanningObjects& objects, planning::StrategyWorkingCopy& copy,
                       QWidget* parent = nullptr);

    // The strategy saved by OK (owned by the collection); null otherwise.
    [[nodiscard]] planning::Strategy* Saved() const { return saved_; }

  protected:
    bool Create(const std::string& name) override;

  private:
    planning::PlanningObjects& objects_;
    planning::StrategyWorkingCopy& copy_;
    std::string description_;
    planning::Strategy* saved_ = nullptr;
};

}  // namespace workbench
