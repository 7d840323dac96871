// "Set sand transport values" (dialog 4700): wave directions after 100 years at the
// moderate and high levels, and the per-cell wave height and grain size factors in
// two grids. OK stores everything in the scenario parameters; Cancel nothing.
#pragma once

#include <cstdint>

#include "common/ui/adaptive_dialog.h"
#include "planning/data/planning_objects.h"

namespace workbench {

class SandTransportValuesDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 4700;
    static constexpr int kWaveHeightGrid = 107;
    static constexpr int kGrainSizeGrid = 108;

    explicit SandTransportValuesDialog(planning::PlanningObjects& objects,
                                       QWidget* parent = nullptr);

  protected:
    void OnClicked(int id) override;
    void OnOk() override;

  private:
    void FillGrid(int grid, const planning::CellTable& current, const planning::CellTable& moderate,
                  const planning::CellTable& high);
    void ReadGrid(int grid, planning::CellTable& current, planning::CellTable& moderate,
                  planning::CellTable& high) const;

    planning::PlanningObjects& objects_;
    std::int16_t current_ = 270;
    std::int16_t moderate_ = 0;
    std::int16_t high_ = 0;
};

}  // namespace workbench
