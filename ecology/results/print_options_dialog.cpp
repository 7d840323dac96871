/*
 * Edits the caller's print settings directly: each handler writes its change at once, so there is
 * nothing to undo on closing, and the settings must outlive the dialog.
 */
#include "ecology/results/print_options_dialog.h"

#include <QPageSetupDialog>
#include <QPrinter>

#include "common/ui/file_dialogs.h"
#include "ecology/results/print_font_set.h"
#include "ecology/results/results_texts.h"

namespace ecoresults {

PrintOptionsDialog::PrintOptionsDialog(PrintSettings& settings, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), settings_(settings) {
    OnClick(kPrinter, [this] {
        QPageSetupDialog d(&settings_.Printer(), this);
        d.exec();
        // Page setup can change the orientation too, so the box is read again from the settings.
        SetChecked(kLandscape, settings_.Landscape());
    });
    OnClick(kLandscape, [this] { settings_.SetLandscape(IsChecked(kLandscape)); });
    OnClick(kFont, [this] {
        // An empty result leaves the font as it was.
        if (const std::optional<QFont> font =
                ui::AskFont(this, ScreenFont(settings_.Font()), Text(kCaptionFont)))
            settings_.SetFont(FromScreenFont(*font, settings_.Font()));
    });
    TransferToControls();
    SetChecked(kLandscape, settings_.Landscape());
}

}  // namespace ecoresults
