/*
 * Edits the economic measures of a strategy's working copy through choice_, which is read from the
 * copy at construction and written back by Commit.
 */
#include "planning/window/economic_measures_dialog.h"

namespace workbench {

EconomicMeasuresDialog::EconomicMeasuresDialog(planning::Strategy& copy,
                                               std::function<void()> changed, QWidget* parent)
    : MeasureDialog(kDialogId, copy, std::move(changed), parent),
      choice_(planning::EconomicOf(copy)) {
    Bind(kNewResidentialArea, choice_.newResidentialArea);
    Bind(kSandMiningControl, choice_.sandMiningControl);
    Bind(kMiningCell3, choice_.sandMiningCell3);
    Bind(kMiningCell9, choice_.sandMiningCell9);
    Bind(kOilGasCell2, choice_.oilGasCell2);
    Bind(kOilGasCell9, choice_.oilGasCell9);
    // Reads the box itself rather than choice_, so the copy gets the state just clicked and the
    // Changed call reports it.
    OnClick(kNewResidentialArea, [this] {
        Copy().SetMeasure(planning::kMeasureNewResidentialArea, IsChecked(kNewResidentialArea), 1);
        Changed();
    });
    TransferToControls();
}

void EconomicMeasuresDialog::Commit() {
    planning::ApplyEconomic(Copy(), choice_);
    Changed();
}

}  // namespace workbench
