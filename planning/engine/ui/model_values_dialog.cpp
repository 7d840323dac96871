/*
 * Acts as the menu over one shared set of model values: its buttons open editors on values_ or
 * save and load it as a file. The editors' stores and OpenFile change values_ directly, so closing
 * this dialog with Cancel undoes nothing. Recalculation waits until done, so one pass covers
 * however many edits were made.
 */
#include "planning/engine/ui/model_values_dialog.h"

#include "common/ui/file_dialogs.h"
#include "common/ui/message_box.h"
#include "common/ui/wait_cursor.h"
#include "planning/engine/ui/engine_texts.h"
#include "planning/engine/ui/final_demands_dialog.h"
#include "planning/engine/ui/investment_dialogs.h"
#include "planning/engine/ui/technical_coefficients_dialog.h"
#include "planning/engine/ui/water_quality_tables_dialog.h"

namespace engine_ui {

namespace {
// Saving and opening share the filter text and pattern and differ only in the caption.
ui::FileDialogRequest ModelValuesRequest(int caption) {
    return {Text(caption), Text(kTextModelValuesFiles), "*.VAL", {}};
}
}  // namespace

ModelValuesDialog::ModelValuesDialog(engine::ModelValues& values, engine::Calculator& calculator,
                                     planning::PlanningObjects& objects, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent),
      values_(values),
      calculator_(calculator),
      objects_(objects) {
    OnClickRun<TechnicalCoefficientsDialog>(kTechnical, values_);
    OnClickRun<FinalDemandsDialog>(kFinalDemands, values_);
    OnClickRun<InvestmentCostsDialog>(kInvestments, values_);
    OnClickRun<WaterQualityTablesDialog>(kWaterQuality, values_);
    OnClickRun(kDefaultTrend, kDefaultTrendDialogId);
    OnClick(kSave, [this] { SaveToFile(); });
    OnClick(kOpen, [this] { OpenFile(); });
    TransferToControls();
}

void ModelValuesDialog::SaveToFile() {
    const auto name = ui::AskSaveFileName(this, ModelValuesRequest(kCaptionSaveFile));
    if (!name)
        return;
    const engine::ModelValuesFileStatus status =
        engine::SaveModelValues(values_, name->toStdString());
    if (status.Failed()) {
        ui::ShowMessage(this, QString::fromStdString(status.message), Text(kCaptionError),
                        ui::Buttons::Ok, ui::Icon::Stop);
    }
}

void ModelValuesDialog::OpenFile() {
    const auto name = ui::AskOpenFileName(this, ModelValuesRequest(kCaptionOpenFile));
    if (!name)
        return;
    const engine::ModelValuesFileStatus status =
        engine::LoadModelValues(values_, name->toStdString());
    // A failed load returns before the copy below, so the working coefficients are not refreshed
    // from set 0.
    if (status.Failed()) {
        ui::ShowMessage(this, QString::fromStdString(status.message), Text(kCaptionError),
                        ui::Buttons::Ok, ui::Icon::Stop);
        return;
    }
    // As at start-up: the working technical coefficients follow set 0.
    (void)values_.CopyTechnicalCoefficients(0);
}

void ModelValuesDialog::done(int result) {
    // Runs whatever the result, since accepted edits are already in values_ even on a cancel. It
    // precedes the base call, so the cases are recalculated before the dialog finishes.
    ui::WhileWaiting([this] { calculator_.ModelValuesChanged(objects_); });
    ui::AdaptiveDialog::done(result);
}

}  // namespace engine_ui
