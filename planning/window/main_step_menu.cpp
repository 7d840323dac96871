/*
 * Connects the buttons of the main window to the planning steps and guards the user selections
 * against loss. The steps share state_, and some first bring results up to date and do not open if
 * that is cancelled. Saving and loading both end by recording the file and marking the current
 * selections as saved; later comparisons with that mark decide whether LoadUserSelections and
 * CanClose must offer to save first.
 */
#include "planning/window/main_step_menu.h"

#include <QKeySequence>
#include <QShortcut>

#include <utility>

#include "common/ui/file_dialogs.h"
#include "common/ui/help_viewer.h"
#include "common/ui/message_box.h"
#include "common/ui/wait_cursor.h"
#include "planning/data/user_selections_file.h"
#include "planning/engine/ui/analysis_chooser_dialog.h"
#include "planning/engine/ui/calibration_dialog.h"
#include "planning/engine/ui/model_values_dialog.h"
#include "planning/mca/ui/mca_menu_dialog.h"
#include "planning/mca/ui/objectives_dialog.h"
#include "planning/window/case_evaluation.h"
#include "planning/window/case_overview_dialog.h"
#include "planning/window/case_table_dialog.h"
#include "planning/window/explore_dialog.h"
#include "planning/window/information_dialogs.h"
#include "planning/window/load_failed_message.h"
#include "planning/window/scenario_list_dialog.h"
#include "planning/window/strategy_list_dialog.h"
#include "planning/window/workbench_texts.h"

namespace workbench {

namespace {
const ui::FileDialogRequest kSaveRequest{"Save user selections", "TERVIK definitions", "*.TRV", {}};
const ui::FileDialogRequest kLoadRequest{"Load user selections", "TERVIK definitions", "*.TRV", {}};
// The help topic on working through the steps of this menu.
constexpr int kMenuHelpContext = 4;
}  // namespace

MainStepMenu::MainStepMenu(WorkbenchState& state, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), state_(state) {
    BecomeMainWindow();
    OnClickRun<ScenarioListDialog>(kScenarios, state_);
    OnClickRun<StrategyListDialog>(kStrategies, state_);
    // The chooser calls back with its own window, which becomes the parent of the dialog it opens,
    // so that dialog sits above the chooser and not above this menu.
    OnClick(kCases, [this] {
        engine_ui::AnalysisChooserDialog chooser(
            [this](QWidget& chooserWindow) {
                CaseTableDialog cases(state_, &chooserWindow);
                cases.Run();
            },
            [this](QWidget& chooserWindow) {
                engine_ui::CalibrationDialog calibration(state_.objects, &chooserWindow);
                calibration.Run();
            },
            this);
        chooser.Run();
    });
    OnClickRun(kIssues, kIssuesDialog);
    OnClickRun<InformationDialog>(kInformation);
    OnClick(kOverview, [this] {
        // Cancelling the evaluation leaves the overview unopened.
        if (!CalculateAllCases(this, state_))
            return;
        CaseOverviewDialog dialog(state_, this);
        dialog.Run();
    });
    OnClickRun<engine_ui::ModelValuesDialog>(kModelValues, state_.values, state_.calculator,
                                             state_.objects);
    OnClick(kObjectives, [this] {
        // The model is tested first, so that no calculation is started for a step that cannot
        // open, and because the dialog below dereferences it.
        if (!state_.mcaModel)
            return StepNotAvailable();
        // False ends the step before its dialog is created, so the dialog does not open without
        // the calculated alternatives.
        if (!CalculateAlternatives(this, state_))
            return;
        mca_ui::ObjectivesDialog dialog({*state_.mcaModel, state_.objects}, this);
        dialog.Run();
    });
    OnClick(kRanking, [this] {
        if (!state_.mcaModel)
            return StepNotAvailable();
        if (!CalculateAlternatives(this, state_))
            return;
        mca_ui::McaMenuDialog dialog({*state_.mcaModel, state_.objects, ProvenanceFor(state_)},
                                     this);
        dialog.Run();
    });
    OnClickRun<ExploreDialog>(kExplore, state_);
    OnClick(kSave, [this] { (void)SaveUserSelections(); });
    OnClick(kLoad, [this] { LoadUserSelections(); });
    OnClick(kExit, [this] { CloseConfirmed(ui::kResultOk); });
    // The keyboard's way to the save, load and exit buttons.
    for (const auto& [keys, id] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_S), kSave},
                                   std::pair{QKeySequence(Qt::CTRL | Qt::Key_O), kLoad},
                                   std::pair{QKeySequence(Qt::CTRL | Qt::Key_Q), kExit}}) {
        // The shortcut goes through OnClicked, so key and button share one handler. The id is
        // copied into a capture of its own because a structured binding cannot be captured
        // directly before C++20. The menu is the parent of each shortcut and deletes it.
        new QShortcut(keys, this, [this, button = id] { OnClicked(button); });
    }
    state_.changes.MarkSaved(state_.objects, state_.mca);  // what the program started with
}

// Closes the help along with the menu, so that its window does not outlive the program's main
// window.
MainStepMenu::~MainStepMenu() {
    ui::CloseHelp(kHelpFile);
}

void MainStepMenu::StepNotAvailable() {
    ui::ShowMessage(this, Text(kTextStepNotAvailable), Text(kCaptionInformation), ui::Buttons::Ok,
                    ui::Icon::Information);
}

// A cancelled file dialog gives no name, and the && then skips SaveTo; callers see the same false
// as for a failed write.
bool MainStepMenu::SaveUserSelections() {
    const auto name = ui::AskSaveFileName(this, kSaveRequest);
    return name && SaveTo(name->toStdString());
}

// The file name and the saved mark change only after a successful write. After a failure the
// selections still count as changed, so the next load or exit offers to save again.
bool MainStepMenu::SaveTo(const std::filesystem::path& path) {
    const core::IoStatus status = ui::WhileWaiting([&] {
        return planning::SaveUserSelections(path, state_.objects, state_.mca,
                                            state_.settings.modelDefinition);
    });
    if (!status) {
        ui::ShowMessage(this, Text(kTextSaveFailed).arg(QString::fromStdString(status.message)),
                        Text(kCaptionErrorMessage), ui::Buttons::Ok, ui::Icon::Stop);
        return false;
    }
    state_.file = path;
    state_.changes.MarkSaved(state_.objects, state_.mca);
    return true;
}

// Returns whether the caller may go on. With no file yet, the question names none and Yes leads to
// the file dialog; cancelling there gives false, so the load or exit stops as well and the changes
// are kept.
bool MainStepMenu::SaveChangesFirst() {
    if (!state_.changes.Changed(state_.objects, state_.mca))
        return true;
    const bool haveFile = !state_.file.empty();
    const QString question =
        haveFile
            ? Text(kTextSaveChangesTo).arg(QString::fromStdString(state_.file.filename().string()))
            : Text(kTextSaveChangesToFile);
    switch (ui::ShowMessage(this, question, Text(kCaptionExit), ui::Buttons::YesNoCancel,
                            ui::Icon::Question)) {
        case ui::Answer::Yes:
            return haveFile ? SaveTo(state_.file) : SaveUserSelections();
        case ui::Answer::No:
            return true;
        // Cancel, and any answer other than Yes or No, stops the caller.
        default:
            return false;
    }
}

// The offer to save comes before the file is chosen, because loading replaces the objects and the
// MCA data in state_.
void MainStepMenu::LoadUserSelections() {
    if (!SaveChangesFirst())
        return;
    const auto name = ui::AskOpenFileName(this, kLoadRequest);
    if (!name)
        return;
    const core::IoStatus status = ui::WhileWaiting([&] {
        return planning::LoadUserSelections(name->toStdString(), state_.objects, state_.mca,
                                            state_.settings.modelDefinition);
    });
    // On failure the previous file name and saved mark stay as they were.
    if (!status) {
        ShowLoadFailed(this, status);
        return;
    }
    // From here on the loaded file is the one that SaveChangesFirst offers to save to, and the
    // loaded content is what changes are measured against.
    state_.file = name->toStdString();
    state_.changes.MarkSaved(state_.objects, state_.mca);
}

int MainStepMenu::HelpContext() const {
    return kMenuHelpContext;
}

bool MainStepMenu::CanClose() {
    // SaveChangesFirst returns true without asking when nothing changed, so the unchanged case
    // needs its own question below; otherwise the program would close without any confirmation.
    if (state_.changes.Changed(state_.objects, state_.mca))
        return SaveChangesFirst();
    return ui::ShowMessage(this, Text(kTextExitQuestion), Text(kCaptionExit), ui::Buttons::YesNo,
                           ui::Icon::Question) == ui::Answer::Yes;
}

}  // namespace workbench
