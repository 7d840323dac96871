// "Save scenario" (dialog 1300): asks the new scenario's name; OK creates the scenario
// with the default values and adds it. A blank name or one that is taken (in any letter
// case) is refused and the dialog stays open.
#pragma once

#include "common/ui/name_dialog.h"
#include "planning/data/planning_objects.h"

namespace workbench {

class SaveScenarioDialog : public ui::NameDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 1300;
    enum ControlId : int { kName = 101 };

    explicit SaveScenarioDialog(planning::PlanningObjects& objects, QWidget* parent = nullptr);

    // The scenario added by OK (owned by the collection); null otherwise.
    [[nodiscard]] planning::Scenario* Created() const { return created_; }

  protected:
    bool Create(const std::string& name) override;

  private:
    planning::PlanningObjects& objects_;
    planning::Scenario* created_ = nullptr;
};

// The rules of the dialogs that name a new scenario, strategy or case: taken names are
// those `taken` finds; `helpText` is the help text button 998 shows.
ui::NameRules PlanningNameRules(std::function<bool(const std::string&)> taken,
                                const QString& helpText);

}  // namespace workbench
