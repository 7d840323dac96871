// MCA step 5 (dialog 3400): the alternatives' total scores in alternatives order; Sort
// orders them highest first, Unsort by row number again. Only one of the two buttons
// is available at a time. "Export..." writes the table as it stands with the provenance
// of its cases. "Chart" shows each score split into its criteria's contributions
// (dialog 3410).
#pragma once

#include <ctime>

#include "common/charts/ui/charts_dialog.h"
#include "common/ui/adaptive_dialog.h"
#include "planning/mca/ui/mca_context.h"

namespace mca_ui {

class RankingDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 3400;
    enum ControlId : int {
        kGrid = 101,
        kHelp = 102,
        kSort = 103,
        kUnsort = 104,
        kRobustness = 105,
        kExport = 106,
        kChart = 107,
    };
    static constexpr int kChartDialogId = 3410;
    static constexpr int kScoreColumn = 4;

    explicit RankingDialog(McaContext context, QWidget* parent = nullptr);

    // What "Chart" shows of `model` (its stored weights).
    [[nodiscard]] static std::vector<charts::FramedModel> Charts(const mca::McaModel& model);

    // What "Export..." writes, dated `exported`.
    [[nodiscard]] exporting::Workbook Workbook(std::time_t exported) const;

  private:
    void ShowSorted(bool sorted);

    McaContext context_;
};

}  // namespace mca_ui
