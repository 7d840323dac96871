// "Set climate change values" (dialog 4500): sea level rise at low and high climate
// change. OK stores them in the scenario parameters at once and brings every
// scenario's derived climate values and every case's results up to date.
#pragma once

#include "common/ui/adaptive_dialog.h"
#include "planning/data/planning_objects.h"

namespace workbench {

class ClimateValuesDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 4500;

    explicit ClimateValuesDialog(planning::PlanningObjects& objects, QWidget* parent = nullptr);

  protected:
    void OnClicked(int id) override;
    void OnOk() override;

  private:
    planning::PlanningObjects& objects_;
    double none_ = 0;
    double low_ = 0;
    double high_ = 0;
};

}  // namespace workbench
