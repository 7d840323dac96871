/*
 * Keeps the strategy names and a flat array of case names, so that the grid can fetch a cell by
 * index arithmetic. Rebuild takes both from the definitions, and Write then changes single names
 * without touching the definitions. Later changes to the definitions show only after one of these
 * two is called. Positions outside the table are ignored on writing and read as an empty name.
 */
#include "ecology/window/case_overview_table.h"

namespace biobench {

CaseOverviewTable::CaseOverviewTable(const ecology::EcoDefinitions& definitions)
    : definitions_(definitions) {
    Rebuild();
}

void CaseOverviewTable::Rebuild() {
    strategies_.clear();
    for (const ecology::EcoStrategy& s : definitions_.Strategies().Items())
        strategies_.push_back(s.Name());
    scenarios_ = definitions_.Scenarios().Count();
    // Blanks every name and fixes the layout that Write and Cell index into, so it has to come
    // before the first Write. Two strategies and three scenarios give six names, and row 1, column
    // 2 is at 1 * 3 + 1 = 4.
    cases_.assign(strategies_.size() * static_cast<std::size_t>(scenarios_), std::string());
    for (const ecology::EcoCase& c : definitions_.Cases().Items()) {
        const int row = definitions_.Strategies().IndexOf(c.Strategy());
        const int column = definitions_.Scenarios().IndexOf(c.Scenario()) + 1;
        // If two cases share a strategy and a scenario, the later one in the list is shown. An
        // index of -1 from either lookup would give row -1 or column 0, which Write ignores.
        Write(row, column, c.Name());
    }
}

bool CaseOverviewTable::IsCaseCell(int row, int column) const {
    return row >= 0 && row < RowCount() && column >= 1 && column <= scenarios_;
}

void CaseOverviewTable::Write(int row, int column, const std::string& name) {
    if (IsCaseCell(row, column))
        cases_[static_cast<std::size_t>(row) * static_cast<std::size_t>(scenarios_) +
               static_cast<std::size_t>(column - 1)] = name;
}

ui::CellValue CaseOverviewTable::Cell(int row, int column) const {
    // Column 0 is answered from the strategy names, since IsCaseCell accepts columns from 1 on
    // only.
    if (column == 0 && row >= 0 && row < RowCount())
        return strategies_[static_cast<std::size_t>(row)];
    if (!IsCaseCell(row, column))
        return std::string();
    return cases_[static_cast<std::size_t>(row) * static_cast<std::size_t>(scenarios_) +
                  static_cast<std::size_t>(column - 1)];
}

}  // namespace biobench
