// "TERVIK model values" (dialog 5000): opens the model-value editors, saves the model
// values to a "*.VAL" file and opens one. However it is closed, every case that was
// calculated is calculated again from scratch with the model values now in force, so
// that no result of the old values is shown.
#pragma once

#include "common/ui/adaptive_dialog.h"
#include "planning/data/planning_objects.h"
#include "planning/engine/calculator.h"
#include "planning/engine/model_values.h"

namespace engine_ui {

class ModelValuesDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 5000;
    static constexpr int kDefaultTrendDialogId = 5900;
    enum ControlId : int {
        kTechnical = 101,
        kFinalDemands = 102,
        kInvestments = 103,
        kWaterQuality = 104,
        kDefaultTrend = 105,
        kSave = 106,
        kOpen = 107,
    };

    ModelValuesDialog(engine::ModelValues& values, engine::Calculator& calculator,
                      planning::PlanningObjects& objects, QWidget* parent = nullptr);

    void SaveToFile();
    void OpenFile();
    // Every way of closing ends here: the cases are recalculated first.
    void done(int result) override;

  private:
    engine::ModelValues& values_;
    engine::Calculator& calculator_;
    planning::PlanningObjects& objects_;
};

}  // namespace engine_ui
