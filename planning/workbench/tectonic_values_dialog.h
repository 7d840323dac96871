// "Set tectonic lift values" (dialog 4600): the lift at the moderate and high levels,
// stored in the scenario parameters on OK.
#pragma once

#include "common/ui/adaptive_dialog.h"
#include "planning/data/planning_objects.h"

namespace workbench {

class TectonicValuesDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 4600;

    explicit TectonicValuesDialog(planning::PlanningObjects& objects, QWidget* parent = nullptr);

  protected:
    void OnClicked(int id) override;
    void OnOk() override;

  private:
    planning::PlanningObjects& objects_;
    double none_ = 0;
    double moderate_ = 0;
    double high_ = 0;
};

}  // namespace workbench
