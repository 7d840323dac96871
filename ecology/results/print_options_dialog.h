// "Printoptions" (dialog 3500): sets up the printer, chooses the printer font and the
// page's orientation (landscape holds more cases of the evaluation a page), all kept at
// once even when the dialog ends with Cancel; OK tells the caller to print.
#pragma once

#include "common/ui/adaptive_dialog.h"
#include "ecology/results/print_settings.h"

namespace ecoresults {

class PrintOptionsDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 3500;
    enum ControlId : int { kPrinter = 101, kFont = 102, kLandscape = 104 };

    explicit PrintOptionsDialog(PrintSettings& settings, QWidget* parent = nullptr);

  private:
    PrintSettings& settings_;
};

}  // namespace ecoresults
