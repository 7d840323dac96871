// "Public works (water and coast)" (dialog 500): the coastal option with beach
// nourishment of the sandy cells (only with Protect), the regulator with salt intake
// and reservoir, the diversion canal, the dredging period (shown in decades) and
// groundwater abstraction per cell. The switches take effect on the working copy at
// once (the map follows); OK applies the rest.
#pragma once

#include "planning/data/strategy_editing.h"
#include "planning/window/measure_dialog.h"

namespace workbench {

class PublicWorksDialog : public MeasureDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 500;
    enum ControlId : int {
        kNourishmentGrid = 111,
        kRetreat = 112,
        kAdapt = 113,
        kProtect = 114,
        kRegulator = 115,
        kSaltIntake = 116,
        kReservoir = 117,
        kReservoirVolume = 118,
        kDiversionCanal = 120,
        kDredging = 121,
        kGroundwaterGrid = 122,
    };

    PublicWorksDialog(planning::Strategy& copy, std::function<void()> changed,
                      QWidget* parent = nullptr);

  protected:
    bool Check() override;
    void Commit() override;

  private:
    void RegulatorClicked();
    void ReservoirClicked();
    // Enables the controls by the regulator, the reservoir and the coastal option.
    void EnableShown();
    // The switches as the controls show them, applied to the working copy at once.
    void ApplySwitches();

    planning::PublicWorksChoice choice_;
};

}  // namespace workbench
