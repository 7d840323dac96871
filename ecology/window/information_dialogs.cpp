/*
 * Connects the buttons and pictures of the information and issues dialogs to the dialogs they
 * open.
 */
#include "ecology/window/information_dialogs.h"

#include "ecology/window/species_dialog.h"

namespace biobench {

InformationDialog::InformationDialog(QWidget* parent) : AdaptiveDialog(kDialogId, parent) {
    OnClickRun(kAbout, kAboutDialog);
    OnClickRun(kIntroduction, kIntroductionDialog);
}

IssuesDialog::IssuesDialog(QWidget* parent) : AdaptiveDialog(kDialogId, parent) {
    const std::pair<int, int> species[] = {{kGuillemot, SpeciesDialog::kGuillemot},
                                           {kHeartUrchin, SpeciesDialog::kHeartUrchin},
                                           {kPlaice, SpeciesDialog::kPlaice},
                                           {kWhelk, SpeciesDialog::kWhelk}};
    // The loop variables and the array are gone by the time a picture is clicked, so each handler
    // keeps its own copy of the dialog number. The new dialog lives only for that click.
    for (const auto& [picture, dialog] : species) {
        OnClick(picture, [this, id = dialog] {
            SpeciesDialog d(id, this);
            d.Run();
        });
    }
}

}  // namespace biobench
