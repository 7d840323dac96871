// "Save scenario" (dialog 1300): asks the new scenario's name, creates the scenario
// with the default values and adds it; a taken name (in any letter case) is refused.
#pragma once

#include <string>

#include "common/ui/adaptive_dialog.h"
#include "planning/data/planning_objects.h"

namespace workbench {

class SaveScenarioDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 1300;

    explicit SaveScenarioDialog(planning::PlanningObjects& objects, QWidget* parent = nullptr);

    // The scenario added by OK (owned by the collection); null otherwise.
    [[nodiscard]] planning::Scenario* Created() const { return created_; }

  protected:
    void OnClicked(int id) override;
    void OnOk() override;

  private:
    planning::PlanningObjects& objects_;
    std::string name_;
    planning::Scenario* created_ = nullptr;
};

}  // namespace workbench
