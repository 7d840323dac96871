// Step 3, "Specification of scenarios - Overview scenarios" (dialog 1000): one row per
// scenario, the selected one's description, a new scenario from the selected one
// (dialog 400, whose saves are appended to the table) and removing an unprotected one
// with its cases.
#pragma once

#include <string>
#include <vector>

#include "common/ui/adaptive_dialog.h"
#include "common/ui/named_rows.h"
#include "ecology/window/window_state.h"

namespace biobench {

class ScenarioOverviewDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 1000;
    enum ControlId : int { kGrid = 105, kDescription = 106, kAdd = 107, kRemove = 108 };

    explicit ScenarioOverviewDialog(WindowState& state, QWidget* parent = nullptr);
    ~ScenarioOverviewDialog() override;

    // The scenario names in table order.
    [[nodiscard]] const std::vector<std::string>& RowNames() const { return rows_.Names(); }
    [[nodiscard]] ecology::EcoScenario* Selected() const { return selected_; }
    void SelectRow(int row);

  private:
    void AppendRow(const ecology::EcoScenario& s);
    // The selected row's scenario (row 0 when the selection is outside the table),
    // with its description shown.
    void ReadSelectedRow();
    void AddScenario();
    void RemoveScenario();

    WindowState& state_;
    ui::NamedRows rows_;
    ecology::EcoScenario* selected_ = nullptr;
};

// The species-trend label of the scenario table.
QString TrendLabel(ecology::SpeciesTrend trend);

}  // namespace biobench
