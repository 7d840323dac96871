// Step 5, "Analysis of cases - Overview of cases" (dialog 1200): row r is strategy r,
// column c >= 1 scenario c - 1, each cell the name of its case, on a grid that asks for
// the cells it shows (case_overview_table.h). The current cell is
// the selection (coloured when it is a case cell); no cell is edited. Evaluate runs the
// case analysis window for the selected cell and, when it ends with OK, writes the
// current case into its cell; Remove removes the selected cell's unprotected case.
#pragma once

#include <string>

#include "common/ui/adaptive_dialog.h"
#include "ecology/results/print_settings.h"
#include "ecology/window/case_overview_table.h"
#include "ecology/window/window_state.h"

namespace biobench {

class CaseOverviewDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 1200;
    enum ControlId : int {
        kGrid = 101,
        kMap = 102,
        kHelp = 104,
        kEvaluate = 105,
        kRemove = 106,
        kHiddenFirst = 107,
        kHiddenLast = 109,
    };

    CaseOverviewDialog(WindowState& state, ecoresults::PrintSettings& print,
                       QWidget* parent = nullptr);
    ~CaseOverviewDialog() override;

    // The case name shown in a cell (row: strategy, column: scenario + 1).
    [[nodiscard]] std::string CellText(int row, int column) const;
    // Makes a cell current, as a click on it does.
    void SelectCell(int row, int column);

  private:
    void BuildGrid();
    void CurrentCellChanged(int row, int column);
    // The selection is a strategy row with a scenario column.
    [[nodiscard]] bool IsCaseCell(int row, int column) const;
    void WriteCaseCell(const ecology::EcoCase& c);
    void Evaluate();
    void Remove();

    void WriteCell(int row, int column, const std::string& name);

    WindowState& state_;
    ecoresults::PrintSettings& print_;
    CaseOverviewTable table_{state_.definitions};
    int selectedRow_ = -1;
    int selectedColumn_ = -1;
};

}  // namespace biobench
