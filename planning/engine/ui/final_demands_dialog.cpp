#include "planning/engine/ui/final_demands_dialog.h"

#include "planning/engine/ui/engine_texts.h"

namespace engine_ui {

FinalDemandsDialog::FinalDemandsDialog(engine::ModelValues& values, QWidget* parent)
    : GridEditor(kDialogId, Text(kCaptionFinalDemands), parent),
      values_(values),
      table_(AddTable(kGrid, {engine::kSectorLabels.begin(), engine::kSectorLabels.end()},
                      engine::kFinalDemandCategories)) {
    for (int i = 0; i < engine::kSectors; ++i) {
        table_(i, 0) = values_.baseLocalConsumption[i];
        table_(i, 1) = values_.baseInvestmentExport[i][0];
        table_(i, 2) = values_.baseInvestmentExport[i][1];
    }
    TransferToControls();
}

void FinalDemandsDialog::Commit() {
    for (int i = 0; i < engine::kSectors; ++i) {
        values_.baseLocalConsumption[i] = table_(i, 0);
        values_.baseInvestmentExport[i] = {table_(i, 1), table_(i, 2)};
    }
}

}  // namespace engine_ui
