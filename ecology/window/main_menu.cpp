/*
 * Connects the controls of the main window to the dialogs of the steps and keeps what these share:
 * the program state and one set of print settings. Steps 5 and 6 go through RunCaseStep, which
 * carries the printer font back into the setup when they end. The definitions bar handles the exit
 * request and the saving on close, and status tips end up on the line at the bottom.
 */
#include "ecology/window/main_menu.h"

#include <QStatusBar>
#include <QStatusTipEvent>

#include "common/ui/help_viewer.h"
#include "ecology/window/case_evaluation.h"
#include "ecology/window/case_overview_dialog.h"
#include "ecology/window/constants_dialog.h"
#include "ecology/window/definitions_bar.h"
#include "ecology/window/evaluation_dialog.h"
#include "ecology/window/information_dialogs.h"
#include "ecology/window/opening_screen.h"
#include "ecology/window/ram_input_dialog.h"
#include "ecology/window/scenario_overview_dialog.h"
#include "ecology/window/strategy_dialog.h"
#include "ecology/window/window_texts.h"

namespace biobench {

namespace {
// Design height of the status line at the bottom of the window.
constexpr int kStatusLineHeight = 24;
}  // namespace

// The bar and the status line are children of this window, which deletes them; only the print
// settings are owned through a pointer of their own. They start from the printer font in the
// setup.
MainMenu::MainMenu(WindowState& state, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent),
      state_(state),
      bar_(new DefinitionsBar(state, this)),
      status_(new QStatusBar(this)),
      print_(std::make_unique<ecoresults::PrintSettings>(state.setup.printerFont)) {
    BecomeMainWindow();
    bar_->move(0, 0);
    // The height is scaled first and then taken from the bottom edge: a scaled height of 30 in a
    // window 600 high puts the line at 570.
    const int statusHeight = GetAdaptation().ScaleY(kStatusLineHeight);
    status_->setGeometry(0, height() - statusHeight, width(), statusHeight);
    status_->setSizeGripEnabled(false);
    // Status texts show on the status line and as tooltips.
    for (const ui::ControlLayout& c : Layout().controls) {
        // A layout entry may have no widget, hence the test of the pointer before its use.
        if (QWidget* w = Control(c.id); w && !c.rules.statusLine.empty())
            w->setToolTip(QString::fromStdString(c.rules.statusLine));
    }

    OnClickRun<IssuesDialog>(kIssues);
    OnClickRun(kObjectives, kObjectivesDialog);
    OnClickRun<InformationDialog>(kInformation);
    OnClickRun<ScenarioOverviewDialog>(kScenarios, state_);
    OnClickRun<StrategyDialog>(kStrategies, state_);
    OnClickRun<ConstantsDialog>(kModelConstants, state_);
    OnClick(kAnalysis, [this] { RunCaseStep<CaseOverviewDialog>(); });
    OnClick(kEvaluation, [this] {
        // Cancelling the computation leaves step 6 unopened.
        if (ComputeUncomputedCases(this, state_.definitions))
            RunCaseStep<EvaluationDialog>();
    });
    OnClickRun<RamInputDialog>(kRamInput, state_);
    connect(bar_, &DefinitionsBar::ExitRequested, this, [this] { CloseConfirmed(ui::kResultOk); });
    // Leaving always asks whether to save the definitions.
    SetConfirmation({Text(kTextExitQuestion),
                     Text(kCaptionProgram),
                     ui::Icon::Question,
                     [] { return true; },
                     {}});
}

MainMenu::~MainMenu() {
    ui::CloseHelp(kManualHelpFile);
    ui::CloseHelp(kInfoHelpFile);
}

// Fits dialogs built from the state, the print settings and a parent. The inner block destroys the
// dialog before the font is read back, and this happens whatever result the dialog ended with.
template <class Dialog>
void MainMenu::RunCaseStep() {
    {
        Dialog dialog(state_, *print_, this);
        dialog.Run();
    }
    state_.setup.printerFont = print_->Font();
}

void MainMenu::ShowOpeningScreen() {
    OpeningScreen screen(this);
    screen.Run();
}

bool MainMenu::SaveChanges() {
    return bar_->Save() != DefinitionsBar::SaveOutcome::Failed;
}

// Qt passes a status tip up through the parents until one handles it, and a dialog, unlike
// QMainWindow, does not show it by itself. Returning true ends that journey. An empty tip, sent
// when the mouse leaves a control, clears the line.
bool MainMenu::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        status_->showMessage(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return ui::AdaptiveDialog::event(event);
}

}  // namespace biobench
