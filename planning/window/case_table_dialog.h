// Step 5 (dialog 200): the table of every strategy (row) with every scenario (column),
// each cell naming the case of that pair that FindCaseFor finds (a grid over the table of
// pairs, its cells made when shown); the map shows the
// measures of the selected row's strategy. Evaluate runs the case analysis (dialog
// 600) for the selected pair; Remove removes the unprotected case of the cell.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/ui/adaptive_dialog.h"
#include "common/ui/model_grid.h"
#include "planning/data/case_pairs.h"
#include "planning/window/workbench_state.h"

namespace workbench {

class StrategyMap;

class CaseTableDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 200;
    enum ControlId : int { kEvaluate = 101, kRemove = 102, kGrid = 105 };

    explicit CaseTableDialog(WorkbenchState& state, QWidget* parent = nullptr);
    ~CaseTableDialog() override;

    // Builds the grid from the collections; no cell is selected.
    void Build();
    // Selects a cell as a click does.
    void Select(int row, int column);
    void Evaluate();
    void Remove();
    [[nodiscard]] const StrategyMap& Map() const { return *map_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The pair of the selected cell; false when it is not a strategy row with a
    // scenario column.
    [[nodiscard]] bool SelectedPair(std::string& scenario, std::string& strategy) const;
    void ShowCaseOf(int row, int column);

    WorkbenchState& state_;
    StrategyMap* map_;
    std::optional<planning::CasePairs> pairs_;
    ui::TextCells cells_;
    int row_ = -1;
    int column_ = -1;
};

}  // namespace workbench
