// A grid whose rows stand for named objects: a table to choose from (whole rows
// selected, no cell editing), with the objects' names kept in step with its rows, so
// that a dialog finds the selected object by its name, never by the text of a cell.
#pragma once

#include <string>
#include <vector>

#include "common/ui/data_table.h"

namespace ui {

class NamedRows {
  public:
    // `grid` may be null (a layout without it): then there are no rows.
    explicit NamedRows(DataTable* grid);

    void Clear();
    void Append(std::string name, const GridRecord& record);
    // Removes a row with its name; the grid notifies no change of position.
    void Remove(int row);

    // The names in row order.
    [[nodiscard]] const std::vector<std::string>& Names() const { return names_; }
    [[nodiscard]] int Count() const { return static_cast<int>(names_.size()); }
    // The selected row; -1 when none is, or the selection lies outside the rows.
    [[nodiscard]] int SelectedRow() const;
    // The selected row's name; nullptr when no row is selected.
    [[nodiscard]] const std::string* SelectedName() const;
    // Selects a row (nothing for a row outside them), or none for -1, notifying nothing.
    void Select(int row);

  private:
    DataTable* grid_;
    std::vector<std::string> names_;
};

}  // namespace ui
