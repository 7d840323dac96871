// "Strategies environment/ water quality" (dialog 1800): the mangrove sanctuary, the
// collector drain, municipal treatment and the on-site treatment shares (per cent) of
// three sectors. The sanctuary's land-use changes, the radios and an edited share take
// effect on the working copy at once, so that the map follows; OK applies the rest.
#pragma once

#include "planning/data/strategy_editing.h"
#include "planning/window/measure_dialog.h"

namespace workbench {

class EnvironmentDialog : public MeasureDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 1800;
    enum ControlId : int {
        kSanctuary = 102,
        kNoDrain = 104,
        kDrain = 105,
        kDrainWithTreatment = 106,
        kNoMunicipal = 108,
        kMunicipal1 = 109,
        kMunicipal2 = 110,
        kShrimpFarming = 112,
        kPortAndTransport = 113,
        kGeneralIndustry = 114,
    };

    EnvironmentDialog(planning::Strategy& copy, std::function<void()> changed,
                      QWidget* parent = nullptr);

  protected:
    void Commit() override;

  private:
    // The radios and the edited shares as the controls show them, applied at once.
    void ApplyShown();

    planning::EnvironmentChoice choice_;
};

}  // namespace workbench
