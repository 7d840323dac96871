// The copy to the clipboard and the export of a grid, for every kind of grid: the cells
// are read through GridCells, the text and the table are made here once.
//
// The copied text is tab-separated, one line per row: the column titles first, the head
// columns (the row titles) before the other cells of each row; numbers as shown, or at
// full precision (the shortest text that reads back as the stored value); a text with a
// tab, line break or quote is quoted. The export has the visible columns' titles, then
// per row the cells: texts as shown, numbers as stored with their column's decimals, a
// text column holding a number as shown exported as that number.
#pragma once

#include <set>
#include <string>

#include <QString>

#include "common/export/workbook.h"
#include "common/ui/grid_config.h"

namespace ui {

// The clipboard format of the copied cells at full precision; plain text has them as shown.
inline constexpr const char* kFullPrecisionMime = "text/tab-separated-values";

// A cell's value as the grid shows it: a real at its column's decimals (a value that is no
// number as an empty cell, never as "nan").
[[nodiscard]] QString ShownValue(const GridColumn& column, const CellValue& value);

// What the copy and the export read of a grid, in the grid's own row order.
class GridCells {
  public:
    virtual ~GridCells() = default;
    [[nodiscard]] virtual int Rows() const = 0;
    [[nodiscard]] virtual int Columns() const = 0;
    [[nodiscard]] virtual bool Hidden(int column) const = 0;
    [[nodiscard]] virtual bool Head(int column) const = 0;
    [[nodiscard]] virtual QString Title(int column) const = 0;
    [[nodiscard]] virtual const GridColumn& Format(int column) const = 0;
    // False for a cell that holds nothing (exported empty).
    [[nodiscard]] virtual bool Filled(int row, int column) const = 0;
    [[nodiscard]] virtual QString Shown(int row, int column) const = 0;
    // The stored number of a cell of a real or integer column.
    [[nodiscard]] virtual double Number(int row, int column) const = 0;
};

// The rows and columns given (none: the whole table) as the clipboard takes them.
[[nodiscard]] QString CopyText(const GridCells& cells, const std::set<int>& rows,
                               const std::set<int>& columns, bool fullPrecision);
// Both texts to the clipboard: as shown as plain text, at full precision as
// kFullPrecisionMime.
void CopyToClipboard(const GridCells& cells, const std::set<int>& rows,
                     const std::set<int>& columns);
[[nodiscard]] exporting::Table ExportTable(const GridCells& cells, const std::string& name);

}  // namespace ui
