// Step 6 (dialog 300) "Overview of all cases": every case with its scenario, strategy
// and eight headline results, the best value of each result column in green and the
// worst in red; a click on a column head sorts by that column first.
#pragma once

#include <optional>

#include "common/ui/adaptive_dialog.h"
#include "planning/window/case_overview.h"
#include "planning/window/workbench_state.h"

namespace workbench {

class CaseOverviewDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 300;
    enum ControlId : int { kGrid = 101 };

    // Calculates every case not yet calculated, under a wait cursor.
    explicit CaseOverviewDialog(WorkbenchState& state, QWidget* parent = nullptr);

    [[nodiscard]] const CaseOverview& Overview() const { return *overview_; }
    // What a click on the head of grid column `column` does.
    void SortBy(int column);

  private:
    void Fill();

    std::optional<CaseOverview> overview_;
};

}  // namespace workbench
