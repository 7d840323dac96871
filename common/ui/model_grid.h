// A read-only grid over the program's own data, for tables of thousands of rows: a table
// view on a model that asks a GridSource for a cell only when the cell is shown, so the
// grid holds no item per cell. Its columns come from a grid configuration (types,
// titles, widths, decimals, flags) as DataTable's do; a grid configuration marked
// "model" is built as a ModelGrid by the dialog layer.
//
// Rows: row r of the grid is row SourceRow(r) of the source; sorting (SortByKeys,
// SortByColumn) reorders that mapping, stable, and never the source. Refresh() after the
// source's rows changed keeps the order's keys.
// Colours: the source's colours of a cell, else its column's, else the grid's, each with
// its own selection colours; one cell at a time may be marked (MarkCell: the current
// case) in colours of its own, and the mark stays with its source row when rows move.
// A cell the source calls better or worse shows a marker besides its colour (a small
// triangle at its left edge, pointing up for better, down for worse), and its accessible
// description says so in the grid's standing texts ("better than the base case" unless set).
// Columns fill the grid's width when they nearly fit it (no empty space, no clipped last
// column); a table much wider than its grid keeps its widths and scrolls.
// Ctrl+C and the context menu's "&Copy" copy the selected cells (or the whole table), and
// ExportTable gives the table as shown, as DataTable's do (common/ui/grid_copy.h).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QString>
#include <QTableView>

#include "common/export/workbook.h"
#include "common/ui/adaptation.h"
#include "common/ui/cell_colours.h"
#include "common/ui/grid_config.h"

class QMenu;

namespace ui {

// How a cell compares with what the grid compares it with (the base case, the others).
enum class CellStanding : std::uint8_t { Plain, Better, Worse };

// The data behind a ModelGrid, read a cell at a time; rows and columns as the source
// counts them (not as the grid has them sorted).
class GridSource {
  public:
    virtual ~GridSource() = default;
    [[nodiscard]] virtual int RowCount() const = 0;
    // The value of a cell, of its column's type: text, double or 16-bit integer.
    [[nodiscard]] virtual CellValue Cell(int row, int column) const = 0;
    // The cell's own colours; none: its column's or the grid's.
    [[nodiscard]] virtual std::optional<CellColours> Colours(int /*row*/, int /*column*/) const {
        return std::nullopt;
    }
    [[nodiscard]] virtual CellStanding Standing(int /*row*/, int /*column*/) const {
        return CellStanding::Plain;
    }
};

// A source whose cells are texts the program holds (every column a text column).
class TextCells : public GridSource {
  public:
    TextCells(std::function<int()> rows,
              std::function<const std::string&(int row, int column)> text)
        : rows_(std::move(rows)), text_(std::move(text)) {}
    int RowCount() const override { return rows_(); }
    CellValue Cell(int row, int column) const override { return text_(row, column); }

  private:
    std::function<int()> rows_;
    std::function<const std::string&(int, int)> text_;
};

class GridModel;
class FrozenFirstColumn;

class ModelGrid : public QTableView {
    Q_OBJECT

  public:
    explicit ModelGrid(QWidget* parent = nullptr);
    ~ModelGrid() override;

    // The columns; `adaptation` scales their widths as DataTable's.
    void Configure(const GridConfig& config, const Adaptation& adaptation = {});
    [[nodiscard]] const GridConfig& Config() const { return config_; }
    // Inserts a column before `at` with the format, flags and width of column `formatOf`.
    void InsertColumnLike(int at, int formatOf, const QString& title);
    // The same for a column per title, at once (a table with a column per case).
    void InsertColumnsLike(int at, int formatOf, const std::vector<QString>& titles);
    void SetColumnTitle(int column, const QString& title);
    // Keeps the first `count` columns (a table whose columns the data gives).
    void TruncateColumns(int count);
    [[nodiscard]] int ColumnFlags(int column) const;
    void SetColumnFlags(int column, int flags);  // applies the hidden flag at once
    [[nodiscard]] int ColumnCount() const;
    [[nodiscard]] int ColumnWidth(int column) const { return columnWidth(column); }

    // The data (not owned; null: no rows). Sets the order back to the source's.
    void SetSource(const GridSource* source);
    // The source's rows changed (added, removed, values): the grid asks again, sorted by
    // the last sort's keys.
    void Refresh();
    // Only values of the cells changed, not the rows.
    void RefreshCells();
    [[nodiscard]] int RowCount() const;
    [[nodiscard]] int SourceRow(int row) const;  // -1 outside the rows
    [[nodiscard]] int GridRow(int sourceRow) const;
    [[nodiscard]] CellValue Cell(int row, int column) const;
    [[nodiscard]] std::string CellText(int row, int column) const;  // as shown
    [[nodiscard]] double CellNumber(int row, int column) const;     // 0 for a text

    // Sorts by the key columns (first, second, third key flags), ascending.
    void SortByKeys();
    // Sorts by one column, highest first when `descending`; equal rows keep their order.
    void SortByColumn(int column, bool descending);

    [[nodiscard]] int CurrentRow() const { return currentIndex().row(); }
    [[nodiscard]] int CurrentColumn() const { return currentIndex().column(); }
    void SetPosition(int column, int row);
    // Row selection: a click selects the whole row.
    void SetRowSelection(bool wholeRows);
    void SelectRow(int row);
    [[nodiscard]] int SelectedRow() const;  // -1 when none
    [[nodiscard]] int SelectedColumn() const;

    void SetGridColours(const CellColours& colours);
    void SetColumnColours(int column, const CellColours& colours);
    void MarkCell(int row, int column, const CellColours& colours);
    void ClearMark();
    [[nodiscard]] CellColours EffectiveColours(int row, int column) const;
    [[nodiscard]] CellStanding Standing(int row, int column) const;
    // What a better and a worse cell's accessible description says.
    void SetStandingTexts(const QString& better, const QString& worse);

    [[nodiscard]] QString CopyText(bool fullPrecision) const;
    void CopyToClipboard() const;
    [[nodiscard]] exporting::Table ExportTable(const std::string& name) const;
    [[nodiscard]] QMenu* Menu() const { return menu_; }

    // Keeps the first column (the row labels) in place while the other columns scroll
    // sideways (common/ui/frozen_column.h).
    void FreezeFirstColumn();
    // The view of the frozen column; null until FreezeFirstColumn.
    [[nodiscard]] QTableView* FrozenColumn() const;
    // With a frozen column, a cell scrolls out from under it.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

  signals:
    void PositionChanged(int row, int column);
    void ColumnHeadClicked(int column);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    class Cells;
    void SelectedCells(std::set<int>& rows, std::set<int>& columns) const;
    [[nodiscard]] int FitWidth(int column) const;
    void FitColumns();

    GridConfig config_;
    std::vector<int> flags_;
    std::vector<int> widths_;  // the columns' own widths, before fitting to the grid
    GridModel* model_;
    QMenu* menu_ = nullptr;
    FrozenFirstColumn* frozen_ = nullptr;
};

}  // namespace ui
