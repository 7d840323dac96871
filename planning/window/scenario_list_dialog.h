// Step 4 (dialog 1500): the table of all scenarios, defining a new scenario from the
// selected one (or the base scenario) and removing unprotected ones with their cases.
#pragma once

#include <string>
#include <vector>

#include "common/ui/adaptive_dialog.h"
#include "common/ui/named_rows.h"
#include "planning/window/workbench_state.h"

namespace workbench {

class ScenarioListDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 1500;
    enum ControlId : int { kAdd = 101, kRemove = 102, kGrid = 103 };

    explicit ScenarioListDialog(WorkbenchState& state, QWidget* parent = nullptr);

    void Fill();
    // The scenario names in table order.
    [[nodiscard]] const std::vector<std::string>& RowNames() const { return rows_.Names(); }

  private:
    void DefineScenario();
    void RemoveScenario();

    WorkbenchState& state_;
    ui::NamedRows rows_;
};

}  // namespace workbench
