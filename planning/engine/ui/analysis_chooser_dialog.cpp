/*
 * Moves the caller's two functions into the click handlers of its buttons, so they live as long as
 * the handlers; neither is tested before the call, so both must be set.
 */
#include "planning/engine/ui/analysis_chooser_dialog.h"

namespace engine_ui {

AnalysisChooserDialog::AnalysisChooserDialog(std::function<void(QWidget& parent)> analysisOfCases,
                                             std::function<void(QWidget& parent)> modelCalibration,
                                             QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent) {
    OnClick(kAnalysisOfCases, [this, open = std::move(analysisOfCases)] { open(*this); });
    OnClick(kModelCalibration, [this, open = std::move(modelCalibration)] { open(*this); });
}

}  // namespace engine_ui
