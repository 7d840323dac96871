/*
 * Connects the two buttons of the information dialog to the dialogs they open.
 */
#include "planning/window/information_dialogs.h"

namespace workbench {

InformationDialog::InformationDialog(QWidget* parent) : ui::AdaptiveDialog(kDialogId, parent) {
    OnClickRun(kAbout, kAboutDialog);
    OnClickRun(kIntroduction, kIntroductionDialog);
    TransferToControls();
}

}  // namespace workbench
