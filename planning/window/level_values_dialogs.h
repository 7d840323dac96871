// "Set climate change values" (dialog 4500) and "Set tectonic lift values" (dialog 4600):
// a variable's values at its two levels above none (sea level rise at low and high
// climate change; tectonic lift at the moderate and high levels), edited in a copy of
// the scenario parameters and set through the planning objects on OK, which brings
// every scenario's derived values and every case's results up to date. The "None"
// field only shows 0.
#pragma once

#include "common/ui/adaptive_dialog.h"
#include "planning/data/planning_objects.h"

namespace workbench {

class LevelValuesDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    struct Fields {
        int dialogId;
        int none;
        int middle;
        int high;
        int defaults;
        double planning::ScenarioParameters::*middleValue;
        double planning::ScenarioParameters::*highValue;
    };

    LevelValuesDialog(const Fields& fields, planning::PlanningObjects& objects, QWidget* parent);

  protected:
    void Commit() override { objects_.SetScenarioParameters(values_); }

  private:
    planning::PlanningObjects& objects_;
    planning::ScenarioParameters values_;
    ui::MemberDefaults<planning::ScenarioParameters> edited_{values_};
    double none_ = 0;
};

class ClimateValuesDialog : public LevelValuesDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 4500;
    enum ControlId : int { kNone = 102, kLow = 104, kHigh = 106, kDefaults = 107 };

    explicit ClimateValuesDialog(planning::PlanningObjects& objects, QWidget* parent = nullptr);
};

class TectonicValuesDialog : public LevelValuesDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 4600;
    enum ControlId : int { kNone = 104, kModerate = 105, kHigh = 106, kDefaults = 107 };

    explicit TectonicValuesDialog(planning::PlanningObjects& objects, QWidget* parent = nullptr);
};

}  // namespace workbench
