// "Analysis/ Calibration" (dialog 4300): the way to the analysis of cases and to the
// calibration of the erosion model; the caller says what each opens (run with the chooser as
// parent).
#pragma once

#include <functional>

#include "common/ui/adaptive_dialog.h"

namespace engine_ui {

class AnalysisChooserDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 4300;
    enum ControlId : int { kAnalysisOfCases = 101, kModelCalibration = 102 };

    AnalysisChooserDialog(std::function<void(QWidget& parent)> analysisOfCases,
                          std::function<void(QWidget& parent)> modelCalibration,
                          QWidget* parent = nullptr);
};

}  // namespace engine_ui
