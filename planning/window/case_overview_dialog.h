// Step 6 (dialog 300) "Overview of all cases": every case with its scenario, strategy
// and eight headline results, the best value of each result column in green and the
// worst in red (with a marker, and told to a screen reader); a click on a column head sorts by that
// column first. "Export..." writes the rows as they stand, with their provenance, to a workbook or
// a CSV file; "Charts" shows each case against the base case, per result (dialog 310).
#pragma once

#include <ctime>
#include <memory>
#include <optional>

#include "common/charts/ui/charts_dialog.h"
#include "common/export/workbook.h"
#include "common/ui/adaptive_dialog.h"
#include "planning/export/case_overview.h"
#include "planning/window/workbench_state.h"

namespace workbench {

class CaseOverviewDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 300;
    enum ControlId : int { kGrid = 101, kExport = 102, kCharts = 103 };
    static constexpr int kChartsDialogId = 310;

    // Calculates every case not yet calculated, under a wait cursor.
    explicit CaseOverviewDialog(WorkbenchState& state, QWidget* parent = nullptr);
    ~CaseOverviewDialog() override;

    [[nodiscard]] const CaseOverview& Overview() const { return *overview_; }
    // What "Export..." writes, dated `exported`.
    [[nodiscard]] exporting::Workbook Workbook(std::time_t exported) const;
    // What a click on the head of grid column `column` does.
    void SortBy(int column);
    // What "Charts" shows of `overview`.
    [[nodiscard]] static std::vector<charts::FramedModel> Charts(const CaseOverview& overview);

  private:
    class Cells;
    void ShowKeys();

    WorkbenchState& state_;
    std::optional<CaseOverview> overview_;
    std::unique_ptr<Cells> cells_;
};

}  // namespace workbench
