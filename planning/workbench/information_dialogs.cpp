/*
 * Wires the two buttons of the information dialog, each to create and run another dialog by its
 * number, with this dialog as parent.
 */
#include "planning/workbench/information_dialogs.h"

namespace workbench {

InformationDialog::InformationDialog(QWidget* parent) : ui::AdaptiveDialog(kDialogId, parent) {
    for (const auto& [button, dialog] :
         {std::pair{kAbout, kAboutDialog}, std::pair{kIntroduction, kIntroductionDialog}}) {
        OnClick(button, [this, id = dialog] {
            ui::AdaptiveDialog shown(id, this);
            shown.Run();
        });
    }
    TransferToControls();
}

}  // namespace workbench
