// The main window (dialog 100): the six steps, the information pictures, the two
// expert editors' pictures, the definitions bar over its top strip and a status line
// for the controls' status texts. Closing asks whether to save the definitions first.
#pragma once

#include <memory>

#include "common/ui/adaptive_dialog.h"
#include "ecology/results/print_settings.h"
#include "ecology/window/window_state.h"

class QStatusBar;

namespace biobench {

class DefinitionsBar;

class MainMenu : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 100;
    enum ControlId : int {
        kIssues = 101,
        kObjectives = 102,
        kScenarios = 103,
        kStrategies = 104,
        kAnalysis = 105,
        kEvaluation = 106,
        kModelConstants = 107,
        kInformation = 108,
        kManual = 109,
        kProducts = 110,
        kRamInput = 116,
    };

    explicit MainMenu(WindowState& state, QWidget* parent = nullptr);
    ~MainMenu() override;

    [[nodiscard]] DefinitionsBar& Bar() const { return *bar_; }
    [[nodiscard]] QStatusBar& StatusLine() const { return *status_; }
    // The printer and printer font the reports of steps 5 and 6 print with.
    [[nodiscard]] ecoresults::PrintSettings& Print() const { return *print_; }
    // Runs the opening screen (dialog 900) modally.
    void ShowOpeningScreen();

  protected:
    // Yes to the exit question: a cancelled save dialog still closes; a failed write
    // keeps the window.
    bool SaveChanges() override;
    bool event(QEvent* event) override;

  private:
    // Steps 5 and 6; the printer font they leave is the one written at exit.
    template <class Dialog>
    void RunCaseStep();

    WindowState& state_;
    DefinitionsBar* bar_;
    QStatusBar* status_;
    std::unique_ptr<ecoresults::PrintSettings> print_;
};

}  // namespace biobench
