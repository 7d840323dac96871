/*
 * Connects the buttons of the main step menu to their actions over the shared WorkbenchState. The
 * scenario, objectives and ranking steps each run a dialog that lives only as long as the click's
 * handler, while steps without a dialog show an information message. Loading and saving pass the
 * chosen file name to the planning functions and report a failed status. CanClose puts the
 * question that decides whether the menu may be left.
 */
#include "planning/workbench/main_step_menu.h"

#include "common/ui/file_dialogs.h"
#include "common/ui/help_viewer.h"
#include "common/ui/message_box.h"
#include "common/ui/resources.h"
#include "common/ui/wait_cursor.h"
#include "planning/data/user_selections_file.h"
#include "planning/mca/ui/mca_menu_dialog.h"
#include "planning/mca/ui/objectives_dialog.h"
#include "planning/workbench/scenario_list_dialog.h"
#include "planning/workbench/workbench_texts.h"

namespace workbench {

namespace {
const ui::FileDialogRequest kSaveRequest{"Save user selections", "TERVIK definitions", "*.TRV", {}};
const ui::FileDialogRequest kLoadRequest{"Load user selections", "TERVIK definitions", "*.TRV", {}};
}  // namespace

MainStepMenu::MainStepMenu(WorkbenchState& state, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), state_(state) {
    // Makes the dialog an ordinary top-level window. Qt hides a widget when its window flags
    // change, so this belongs here, before RunGui calls show().
    setWindowFlags(Qt::Window);
    setModal(false);
    setWindowIcon(QIcon(ui::LoadPicture("logo")));
    OnClick(kScenarios, [this] {
        ScenarioListDialog dialog(state_, this);
        dialog.Run();
    });
    for (const int step : {kIssues, kStrategies, kCases, kOverview, kModelValues, kInformation})
        OnClick(step, [this] { StepNotAvailable(); });
    OnClick(kObjectives, [this] {
        // The model is held by pointer and may be null; the step then answers like one that is not
        // available. The check must precede the dereference below.
        if (!state_.mcaModel)
            return StepNotAvailable();
        mca_ui::ObjectivesDialog dialog({*state_.mcaModel, state_.objects}, this);
        dialog.Run();
    });
    OnClick(kRanking, [this] {
        if (!state_.mcaModel)
            return StepNotAvailable();
        mca_ui::McaMenuDialog dialog({*state_.mcaModel, state_.objects}, this);
        dialog.Run();
    });
    OnClick(kSave, [this] { SaveUserSelections(); });
    OnClick(kLoad, [this] { LoadUserSelections(); });
    OnClick(kExit, [this] { CloseConfirmed(ui::kResultOk); });
}

MainStepMenu::~MainStepMenu() {
    // Closes the help opened for this help file, so that it does not stay behind when the menu
    // goes away.
    ui::CloseHelp(kHelpFile);
}

void MainStepMenu::StepNotAvailable() {
    ui::ShowMessage(this, Text(kTextStepNotAvailable), Text(kCaptionInformation), ui::Buttons::Ok,
                    ui::Icon::Information);
}

void MainStepMenu::SaveUserSelections() {
    const auto name = ui::AskSaveFileName(this, kSaveRequest);
    // No name means that no file was chosen, which is not an error: nothing is written and no
    // message appears.
    if (!name)
        return;
    core::IoStatus status;
    {
        // The inner block ends the wait cursor before a message box can open, so the user does not
        // answer it under a busy cursor.
        ui::WaitCursor wait;
        status = planning::SaveUserSelections(name->toStdString(), state_.objects, state_.mca,
                                              state_.settings.modelDefinition);
    }
    if (!status) {
        ui::ShowMessage(this, Text(kTextSaveFailed).arg(QString::fromStdString(status.message)),
                        Text(kCaptionErrorMessage), ui::Buttons::Ok, ui::Icon::Stop);
    }
}

void MainStepMenu::LoadUserSelections() {
    const auto name = ui::AskOpenFileName(this, kLoadRequest);
    if (!name)
        return;
    core::IoStatus status;
    {
        ui::WaitCursor wait;
        status = planning::LoadUserSelections(name->toStdString(), state_.objects, state_.mca,
                                              state_.settings.modelDefinition);
    }
    // A failed load is reported here, unlike at start-up, where the predefined objects silently
    // take its place.
    if (!status) {
        ui::ShowMessage(this, Text(kTextLoadFailed).arg(QString::fromStdString(status.message)),
                        Text(kCaptionErrorMessage), ui::Buttons::Ok, ui::Icon::Stop);
    }
}

bool MainStepMenu::CanClose() {
    // Any answer other than Yes counts as a refusal to close.
    return ui::ShowMessage(this, Text(kTextExitQuestion), Text(kCaptionExit), ui::Buttons::YesNo,
                           ui::Icon::Question) == ui::Answer::Yes;
}

}  // namespace workbench
