/*
 * Connects the buttons and pictures of the informing dialogs to the dialogs they open. Each click
 * handler builds its dialog on the stack as a child of the current one and runs it, so it is gone
 * when the handler ends.
 */
#include "ecology/workbench/information_dialogs.h"

#include <QLabel>

#include "ecology/workbench/species_dialog.h"

namespace biobench {

InformationDialog::InformationDialog(QWidget* parent) : AdaptiveDialog(kDialogId, parent) {
    OnClick(kAbout, [this] {
        AboutDialog about(this);
        about.Run();
    });
    OnClick(kIntroduction, [this] {
        IntroductionDialog introduction(this);
        introduction.Run();
    });
}

IssuesDialog::IssuesDialog(QWidget* parent) : AdaptiveDialog(kDialogId, parent) {
    // Each entry pairs the control id of a picture on the map with the id SpeciesDialog is built
    // with.
    const std::pair<int, int> species[] = {{kGuillemot, SpeciesDialog::kGuillemot},
                                           {kHeartUrchin, SpeciesDialog::kHeartUrchin},
                                           {kPlaice, SpeciesDialog::kPlaice},
                                           {kWhelk, SpeciesDialog::kWhelk}};
    for (const auto& [picture, dialog] : species) {
        // The id is captured by value because the table is gone by the time a click arrives.
        OnClick(picture, [this, id = dialog] {
            SpeciesDialog d(id, this);
            d.Run();
        });
    }
}

ObjectivesDialog::ObjectivesDialog(QWidget* parent) : AdaptiveDialog(kDialogId, parent) {
    // The overall objective: three centred lines.
    for (int id = kObjectiveFirst; id <= kObjectiveLast; ++id) {
        // A control that is missing or not a label is skipped.
        if (auto* line = ControlAs<QLabel>(id))
            line->setAlignment(Qt::AlignCenter);
    }
}

}  // namespace biobench
