// "Economic measures" (dialog 2400): a new residential area, sand mining and its
// control, oil and gas production. The residential area takes effect on the working
// copy at once (the map follows); OK applies the rest.
#pragma once

#include "planning/data/strategy_editing.h"
#include "planning/window/measure_dialog.h"

namespace workbench {

class EconomicMeasuresDialog : public MeasureDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 2400;
    enum ControlId : int {
        kNewResidentialArea = 103,
        kSandMiningControl = 105,
        kMiningCell3 = 106,
        kMiningCell9 = 108,
        kOilGasCell2 = 111,
        kOilGasCell9 = 112,
    };

    EconomicMeasuresDialog(planning::Strategy& copy, std::function<void()> changed,
                           QWidget* parent = nullptr);

  protected:
    void Commit() override;

  private:
    planning::EconomicChoice choice_;
};

}  // namespace workbench
