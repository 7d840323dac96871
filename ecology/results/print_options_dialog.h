// "Printoptions" (dialog 3500): sets up the printer and chooses the printer font, both
// kept at once even when the dialog ends with Cancel; OK tells the caller to print.
#pragma once

#include "common/ui/adaptive_dialog.h"
#include "ecology/results/print_settings.h"

namespace ecoresults {

class PrintOptionsDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 3500;
    enum ControlId : int { kPrinter = 101, kFont = 102 };

    explicit PrintOptionsDialog(PrintSettings& settings, QWidget* parent = nullptr);

  private:
    PrintSettings& settings_;
};

}  // namespace ecoresults
