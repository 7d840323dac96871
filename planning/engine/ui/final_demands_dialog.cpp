/*
 * Edits the base-case final demands without a private copy: the table is linked to the model
 * values themselves, which change when the inherited Commit stores it.
 */
#include "planning/engine/ui/final_demands_dialog.h"

#include "planning/engine/ui/engine_texts.h"

namespace engine_ui {

FinalDemandsDialog::FinalDemandsDialog(engine::ModelValues& values, QWidget* parent)
    : GridEditor(kDialogId, Text(kCaptionFinalDemands), parent),
      values_(values),
      table_(AddTable(kGrid, {engine::kSectorLabels.begin(), engine::kSectorLabels.end()},
                      engine::kFinalDemandCategories)) {
    table_.Link(values_.baseLocalConsumption.data(), 0, engine::kSectors, 0, 1);
    // Two values lie side by side per sector, so one link covers value columns 1 and 2.
    table_.Link(values_.baseInvestmentExport[0].data(), 0, engine::kSectors, 1, 2);
    ShowTables();
}

}  // namespace engine_ui
