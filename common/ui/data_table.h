// The grid wrapper: a table of typed fixed-width columns from a grid configuration.
// Rows are exchanged as records, one value per column in column order; a text value
// is cut to its column's capacity in characters. A typed cell is checked against its
// column's rules: a refused text shows the column's message and the cell keeps its
// editor with that text, the stored value unchanged. Colours are set per grid, row,
// column or cell (the most specific wins), with their own selection colours; they are
// carried by the items and headers, so they move with rows and columns. Up to three
// sort keys come from the column flags. Notifications: the current cell changed, a
// cell edit is about to start (a receiver may refuse it), a column head was clicked.
// Ctrl+C and the context menu's "&Copy" put the selected cells (or the whole table)
// on the clipboard as tab-separated text that a spreadsheet pastes into cells.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QColor>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>
#include <QTableWidget>

#include "common/export/workbook.h"
#include "common/ui/adaptation.h"
#include "common/ui/cell_colours.h"
#include "common/ui/grid_config.h"
#include "common/ui/grid_copy.h"

class QLineEdit;
class QMenu;

namespace ui {

class FrozenFirstColumn;

class DataTable : public QTableWidget {
    Q_OBJECT

  public:
    explicit DataTable(QWidget* parent = nullptr);
    ~DataTable() override;

    // Sets the columns; `adaptation` scales the column widths. A text column with a
    // length rule is at least wide enough for that many wide characters in the font.
    void Configure(const GridConfig& config, const Adaptation& adaptation = {});
    [[nodiscard]] const GridConfig& Config() const { return config_; }

    void ClearRows();
    [[nodiscard]] int ColumnCount() const { return columnCount(); }
    [[nodiscard]] int RowCount() const { return rowCount(); }
    [[nodiscard]] int ColumnFlags(int column) const;
    void SetColumnFlags(int column, int flags);  // applies the hidden flag at once
    // Sets or clears the column's hidden flag.
    void ShowColumn(int column, bool shown);
    [[nodiscard]] int ColumnWidth(int column) const { return columnWidth(column); }
    void SetColumnWidth(int column, int width) { setColumnWidth(column, width); }
    void SetColumnTitle(int column, const QString& title);
    // A column's title; its number when it has none.
    [[nodiscard]] QString ColumnTitle(int column) const;
    // Inserts a column before `at` with the format and rules of column `formatOf`.
    void InsertColumnLike(int at, int formatOf, const QString& title);
    // Columns appended at once, each with the format and rules of the column it names and
    // its title: the table is laid out once, not once per column.
    void AppendColumnsLike(const std::vector<std::pair<int, QString>>& formatsAndTitles);

    [[nodiscard]] int CurrentRow() const { return currentRow(); }
    [[nodiscard]] int CurrentColumn() const { return currentColumn(); }
    void SetPosition(int column, int row) { setCurrentCell(row, column); }

    int AppendRow(const GridRecord& record);  // returns the new row's index
    void WriteRow(int row, const GridRecord& record);
    [[nodiscard]] GridRecord ReadRow(int row) const;
    void DeleteRow(int row);
    // The stored values (a real as stored, not as shown).
    [[nodiscard]] CellValue ReadCell(int row, int column) const;
    void WriteCell(int row, int column, const CellValue& value);
    [[nodiscard]] double CellNumber(int row, int column) const;
    [[nodiscard]] std::string CellText(int row, int column) const;

    // Commits an open cell editor through its column's check. False when the text is
    // refused: the message was shown and the editor stays open with the text.
    [[nodiscard]] bool CommitEdit();
    // The first stored value its column's rules refuse, row by row.
    [[nodiscard]] std::optional<CellRefusal> RefusedCell(int column) const;
    // The same over every column that is not read-only.
    [[nodiscard]] std::optional<CellRefusal> RefusedCell() const;
    // Shows a refusal's message and opens the refused cell's editor.
    void Refuse(const CellRefusal& refusal);
    // CommitEdit(), then RefusedCell() refused through Refuse(): true when all passed.
    [[nodiscard]] bool CheckCells();

    // Row selection: a click selects the whole row; no row is selected at first.
    void SetRowSelection(bool wholeRows);
    void SelectRow(int row);
    [[nodiscard]] int SelectedRow() const;  // -1 when none
    [[nodiscard]] int SelectedColumn() const;
    [[nodiscard]] bool WholeColumnSelected() const;

    // Row, column and cell colours need an existing row or column.
    void SetGridColours(const CellColours& colours);
    void SetRowColours(int row, const CellColours& colours);
    void SetColumnColours(int column, const CellColours& colours);
    void SetCellColours(int row, int column, const CellColours& colours);
    void RestoreCellColours(int row, int column);
    // One cell at a time marked in `colours` (the current case, the current weight): the
    // cell marked before gets its own colours back, wherever its row has moved since.
    // (The tables that use it are small: finding the marked cell looks at every cell.)
    void MarkCell(int row, int column, const CellColours& colours);
    void ClearMark();
    [[nodiscard]] CellColours EffectiveColours(int row, int column) const;

    // Sorts the rows by the key columns (first, second, third key flags), ascending;
    // rows move whole, with their colours.
    void SortByKeys();
    // Sorts the rows by one column, highest first when `descending`; rows of equal
    // values keep their order.
    void SortByColumn(int column, bool descending);

    // The cells of a column are edited by picking one of `choices` from a list (typing
    // picks the entry it begins); no other text can be entered there.
    void SetChoiceList(int column, const QStringList& choices);
    [[nodiscard]] QStringList ChoiceList(int column) const;

    // In-place editing; when off, no cell is ever edited (the notification still comes).
    void SetCellEditing(bool on) { editing_ = on; }
    // A table only to read: no cell is edited and the rows carry no numbers.
    void SetReadOnlyView();
    [[nodiscard]] bool IsEditing() const { return state() == QAbstractItemView::EditingState; }

    // The cells to copy, tab-separated, one line per row: the rows and visible columns
    // of the selected cells, or the whole table when none is selected; the column
    // titles first, and the head columns (the row titles) before the other cells of
    // each row. Numbers as shown, or at full precision (the shortest text that reads
    // back as the stored value). A text with a tab, line break or quote is quoted.
    [[nodiscard]] QString CopyText(bool fullPrecision) const;
    // Both texts to the clipboard: as shown as plain text, at full precision as
    // kFullPrecisionMime.
    void CopyToClipboard() const;
    // The table as shown, for an export named `name`: the visible columns' titles, then
    // per row the cells (texts as shown, numbers as stored with their column's
    // decimals; a text column holding a number as shown is exported as that number).
    [[nodiscard]] exporting::Table ExportTable(const std::string& name) const;
    // The context menu: "&Copy".
    [[nodiscard]] QMenu* Menu() const { return menu_; }

    // Keeps the first column (the row labels) in place while the other columns scroll
    // sideways: a view of that column lies over it, scrolling up and down with the table.
    void FreezeFirstColumn();
    // The view of the frozen column; null until FreezeFirstColumn.
    [[nodiscard]] QTableView* FrozenColumn() const;
    // With a frozen column, a cell scrolls out from under it.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

  signals:
    void PositionChanged(int row, int column);
    void EditStarting(int row, int column, bool* allow);
    void ColumnHeadClicked(int column);
    // A cell's value was changed by the user's edit (after it was stored).
    void CellEdited(int row, int column);

  protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    class Cells;
    void SelectedCells(std::set<int>& rows, std::set<int>& columns) const;
    void PlaceFrozenColumn();
    friend class DataTableDelegate;
    // A refused text whose message waits for the event loop (the editor lost the
    // focus or was closed by the view).
    struct PendingRefusal {
        int row = 0;
        int column = 0;
        QString text;
        RefusalMessage refusal;
    };

    FrozenFirstColumn* frozen_ = nullptr;

    [[nodiscard]] const GridColumn& Column(int column) const;
    [[nodiscard]] QString Format(int column, const CellValue& value) const;
    [[nodiscard]] CellValue Normalise(int column, const CellValue& value) const;
    [[nodiscard]] int FitWidth(int column) const;
    QTableWidgetItem* CellItem(int row, int column);
    void StoreCell(int row, int column, const CellValue& value);
    void CommitText(int row, int column, const QString& text);
    [[nodiscard]] QLineEdit* OpenEditor() const;
    [[nodiscard]] std::optional<RefusalMessage> EditorRefusal() const;
    void ShowRefusal(const RefusalMessage& refusal);
    void OpenEditorWith(int row, int column, const QString& text);
    void DeferRefusal(PendingRefusal pending);
    void RunPendingRefusal();

    GridConfig config_;
    std::vector<int> flags_;
    CellColours gridColours_;
    bool editing_ = true;
    QPointer<QLineEdit> editor_;
    QPersistentModelIndex editorIndex_;
    std::optional<PendingRefusal> pending_;
    bool showingRefusal_ = false;
    std::map<int, QStringList> choices_;
    QMenu* menu_ = nullptr;
};

}  // namespace ui
