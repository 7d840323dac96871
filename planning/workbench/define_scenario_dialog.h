// "Define scenario" (dialog 400): starts from a template scenario's values and saves
// them, as edited, under a new name each time (a scenario is never changed in place).
// The "Set" buttons edit the global scenario parameters.
#pragma once

#include <cstdint>

#include "common/ui/adaptive_dialog.h"
#include "planning/data/scenario.h"
#include "planning/workbench/workbench_state.h"

namespace workbench {

// Radio of a level: below 0, exactly 0, exactly 1 (climate, rainfall; between 0 and 1
// counts as the middle radio, above 1 as the last), and none at or below 0, high at or
// above 1, moderate otherwise (tectonic lift, sand transport).
int ThreeWayRadio(double level, int first);
int ThresholdRadio(double level, int first);

class DefineScenarioDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 400;

    DefineScenarioDialog(WorkbenchState& state, const planning::Scenario& templ,
                         QWidget* parent = nullptr);

    [[nodiscard]] bool Modified() const { return modified_; }
    // Saves under a new name (dialog 1300); true when a scenario was created.
    bool Save();

  protected:
    void OnClicked(int id) override;
    void OnEdited(int id) override;
    bool CanClose() override;

  private:
    void ApplyTo(planning::Scenario& s) const;

    WorkbenchState& state_;
    double population_ = 0;
    double shrimp_ = 0;
    std::int16_t climate_ = 0;
    std::int16_t rainfall_ = 0;
    std::int16_t tectonic_ = 0;
    std::int16_t sand_ = 0;
    bool modified_ = false;
};

}  // namespace workbench
