// "Set sand transport values" (dialog 4700): wave directions after 100 years at the
// moderate and high levels, and the per-cell wave height and grain size factors in
// two grids, edited in a copy of the scenario parameters; OK sets them through the
// planning objects, Cancel stores nothing.
#pragma once

#include <cstdint>

#include "common/ui/adaptive_dialog.h"
#include "planning/data/planning_objects.h"

namespace workbench {

class SandTransportValuesDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 4700;
    enum ControlId : int {
        kCurrent = 104,
        kModerate = 105,
        kHigh = 106,
        kWaveHeightGrid = 107,
        kGrainSizeGrid = 108,
        kDefaults = 109,
    };

    explicit SandTransportValuesDialog(planning::PlanningObjects& objects,
                                       QWidget* parent = nullptr);

  protected:
    void Commit() override { objects_.SetScenarioParameters(values_); }

  private:
    void BindCells(int grid, planning::CellTable& current, planning::CellTable& moderate,
                   planning::CellTable& high);

    planning::PlanningObjects& objects_;
    planning::ScenarioParameters values_;
    ui::MemberDefaults<planning::ScenarioParameters> edited_{values_};
    std::int16_t current_ = static_cast<std::int16_t>(planning::kCurrentWaveDirection);
};

}  // namespace workbench
