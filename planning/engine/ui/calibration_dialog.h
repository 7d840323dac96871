// "Calibrate model" (dialog 4400): the calibration parameters of the erosion model, eight
// fields and the current erosion rate per cell in a grid. "Defaults" shows the default
// values without storing them; OK stores them and marks every case not calculated.
// The slope and the active height divide in the erosion model and must be above 0.
#pragma once

#include "common/ui/adaptive_dialog.h"
#include "planning/data/planning_objects.h"

namespace engine_ui {

class CalibrationDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 4400;
    enum ControlId : int {
        kRates = 101,
        kMarineShare = 102,
        kAverageSlope = 104,
        kActiveHeight = 105,
        kAlluvialAgricultureShare = 106,
        kDiversionFactor = 107,
        kRegulatorFactor = 108,
        kReservoirFactor = 109,
        kGroundwaterSubsidence = 110,
        kDefaults = 111,
    };

    explicit CalibrationDialog(planning::PlanningObjects& objects, QWidget* parent = nullptr);

  protected:
    bool Check() override;
    void Commit() override { objects_.SetCalibrationParameters(values_); }

  private:
    planning::PlanningObjects& objects_;
    planning::CalibrationParameters values_;
    ui::MemberDefaults<planning::CalibrationParameters> edited_{values_};
};

}  // namespace engine_ui
