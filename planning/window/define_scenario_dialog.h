// "Define scenario" (dialog 400): starts from a template scenario's values and saves
// them, as edited, under a new name each time (a scenario is never changed in place).
// The "Set" buttons edit the global scenario parameters.
#pragma once

#include "common/ui/adaptive_dialog.h"
#include "planning/data/scenario.h"
#include "planning/data/scenario_levels.h"
#include "planning/window/workbench_state.h"

namespace workbench {

class DefineScenarioDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 400;
    enum ControlId : int {
        kPopulation = 109,
        kShrimp = 112,
        kClimateNone = 114,
        kClimateLow = 115,
        kClimateHigh = 116,
        kDry = 118,
        kAverage = 119,
        kWet = 120,
        kTectonicNone = 122,
        kTectonicModerate = 123,
        kTectonicHigh = 124,
        kSandNoChange = 126,
        kSandModerate = 127,
        kSandHigh = 128,
        kSetClimate = 129,
        kSetTectonic = 130,
        kSetSand = 131,
        kSave = 106,
        kClose = 1,
    };

    DefineScenarioDialog(WorkbenchState& state, const planning::Scenario& templ,
                         QWidget* parent = nullptr);

    // Saves under a new name (dialog 1300); true when a scenario was created.
    bool Save();

  protected:
    bool SaveChanges() override { return Save(); }

  private:
    // Runs a "Set" dialog; its OK counts as a change of this dialog.
    template <class SetDialog>
    void RunSetDialog();

    WorkbenchState& state_;
    planning::ScenarioDefinition definition_;
};

}  // namespace workbench
