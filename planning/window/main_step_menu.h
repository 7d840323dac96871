// The main window (dialog 1100): the seven planning steps, save and load of the user
// selections, information and the confirmed exit. Every step runs modally; steps
// whose dialogs are not built yet say so in an information box. Ctrl+S, Ctrl+O and
// Ctrl+Q act as the save, load and exit buttons; F1 opens the help on the steps. Load
// and exit offer to save first when the user selections changed since the last load
// or save; with nothing changed, exit asks its own question and load asks nothing.
#pragma once

#include "common/ui/adaptive_dialog.h"
#include "planning/window/workbench_state.h"

namespace workbench {

class MainStepMenu : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 1100;
    enum ControlId : int {
        kIssues = 101,
        kObjectives = 102,
        kStrategies = 103,
        kScenarios = 104,
        kCases = 105,
        kOverview = 106,
        kRanking = 107,
        kSave = 108,
        kLoad = 109,
        kExit = 110,
        kModelValues = 118,
        kExplore = 120,
        kInformation = 998,
    };

    explicit MainStepMenu(WorkbenchState& state, QWidget* parent = nullptr);
    ~MainStepMenu() override;

    // Save asks for the file; false when cancelled or failed (the failure is shown).
    bool SaveUserSelections();
    void LoadUserSelections();

  protected:
    bool CanClose() override;
    [[nodiscard]] int HelpContext() const override;

  private:
    // A step whose model is not there (a state without the MCA).
    void StepNotAvailable();
    // Writes the user selections to `path`; false (and the failure shown) when it fails.
    bool SaveTo(const std::filesystem::path& path);
    // Unsaved changes: asks "Save the changes to FILE first?"; Yes saves (to the file,
    // or one chosen when there is none), No forgets them. False: stop (Cancel, or the
    // save did not happen). Nothing changed: true without asking.
    bool SaveChangesFirst();
    WorkbenchState& state_;
};

}  // namespace workbench
