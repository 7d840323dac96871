// The overview of cases of step 5 as its grid reads it, a cell at a time: row r is
// strategy r, column 0 its name, column c >= 1 the name of the case of scenario c - 1
// and that strategy (empty when there is none). The names are gathered once, so a cell
// is found without looking through the cases.
#pragma once

#include <string>
#include <vector>

#include "common/ui/model_grid.h"
#include "ecology/model/eco_definitions.h"

namespace biobench {

class CaseOverviewTable : public ui::GridSource {
  public:
    // Not owned; must outlive the table.
    explicit CaseOverviewTable(const ecology::EcoDefinitions& definitions);

    // Gathers the strategies, scenarios and cases again.
    void Rebuild();
    // The cell of a case cell (row: strategy, column: scenario + 1) now shows `name`.
    void Write(int row, int column, const std::string& name);

    [[nodiscard]] int RowCount() const override { return static_cast<int>(strategies_.size()); }
    [[nodiscard]] int ScenarioCount() const { return scenarios_; }
    [[nodiscard]] ui::CellValue Cell(int row, int column) const override;

  private:
    [[nodiscard]] bool IsCaseCell(int row, int column) const;

    const ecology::EcoDefinitions& definitions_;
    std::vector<std::string> strategies_;
    int scenarios_ = 0;
    std::vector<std::string> cases_;  // row by row, a name per scenario
};

}  // namespace biobench
