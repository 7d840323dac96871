// Step 4 (dialog 1500): the table of all scenarios, defining a new scenario from the
// selected one (or the base scenario) and removing unprotected ones with their cases.
#pragma once

#include <string>
#include <vector>

#include "common/ui/adaptive_dialog.h"
#include "planning/workbench/workbench_state.h"

namespace workbench {

class ScenarioListDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 1500;
    static constexpr int kGrid = 103;

    explicit ScenarioListDialog(WorkbenchState& state, QWidget* parent = nullptr);

    void Fill();
    // The scenario names in table order.
    [[nodiscard]] const std::vector<std::string>& RowNames() const { return rowNames_; }

  protected:
    void OnClicked(int id) override;

  private:
    void DefineScenario();
    void RemoveScenario();

    WorkbenchState& state_;
    std::vector<std::string> rowNames_;
};

}  // namespace workbench
