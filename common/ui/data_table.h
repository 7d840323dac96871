// The grid wrapper: a table of typed fixed-width columns from a grid configuration.
// Rows are exchanged as records, one value per column in column order; a text value
// is cut to its column's width minus one. Colours are set per grid, row, column or
// cell (the most specific wins), with their own selection colours. Up to three sort
// keys come from the column flags. Notifications: the current cell changed, a cell
// edit is about to start (a receiver may refuse it), a column head was clicked.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <QColor>
#include <QStringList>
#include <QTableWidget>

#include "common/ui/adaptation.h"
#include "common/ui/field_rules.h"
#include "common/ui/grid_config.h"

namespace ui {

using CellValue = std::variant<std::string, double, std::int16_t>;
using GridRecord = std::vector<CellValue>;

struct RefusedCellValue {
    int row = 0;
    RefusalMessage message;
};

struct CellColours {
    QColor background = Qt::white;
    QColor text = Qt::black;
    QColor selectedBackground = QColor(0, 0, 127);
    QColor selectedText = Qt::white;
    bool operator==(const CellColours&) const = default;
};

class DataTable : public QTableWidget {
    Q_OBJECT

  public:
    explicit DataTable(QWidget* parent = nullptr);
    ~DataTable() override;

    // Sets the columns; `adaptation` scales the column widths.
    void Configure(const GridConfig& config, const Adaptation& adaptation = {});
    [[nodiscard]] const GridConfig& Config() const { return config_; }

    void ClearRows();
    [[nodiscard]] int ColumnCount() const { return columnCount(); }
    [[nodiscard]] int RowCount() const { return rowCount(); }
    [[nodiscard]] int ColumnFlags(int column) const;
    void SetColumnFlags(int column, int flags);  // applies the hidden flag at once
    [[nodiscard]] int ColumnWidth(int column) const { return columnWidth(column); }
    void SetColumnWidth(int column, int width) { setColumnWidth(column, width); }
    void SetColumnTitle(int column, const QString& title);
    // Inserts a column before `at` with the format of column `formatOf`.
    void InsertColumnLike(int at, int formatOf, const QString& title);

    [[nodiscard]] int CurrentRow() const { return currentRow(); }
    [[nodiscard]] int CurrentColumn() const { return currentColumn(); }
    void SetPosition(int column, int row) { setCurrentCell(row, column); }

    int AppendRow(const GridRecord& record);  // returns the new row's index
    void WriteRow(int row, const GridRecord& record);
    [[nodiscard]] GridRecord ReadRow(int row) const;
    void DeleteRow(int row);
    [[nodiscard]] CellValue ReadCell(int row, int column) const;
    void WriteCell(int row, int column, const CellValue& value);
    [[nodiscard]] double CellNumber(int row, int column) const;
    [[nodiscard]] std::string CellText(int row, int column) const;

    // Row selection: a click selects the whole row; no row is selected at first.
    void SetRowSelection(bool wholeRows);
    void SelectRow(int row);
    [[nodiscard]] int SelectedRow() const;  // -1 when none
    [[nodiscard]] int SelectedColumn() const;
    [[nodiscard]] bool WholeColumnSelected() const;

    void SetGridColours(const CellColours& colours);
    void SetRowColours(int row, const CellColours& colours);
    void SetColumnColours(int column, const CellColours& colours);
    void SetCellColours(int row, int column, const CellColours& colours);
    void RestoreCellColours(int row, int column);
    [[nodiscard]] CellColours EffectiveColours(int row, int column) const;

    // Sorts the rows by the key columns (first, second, third key flags), ascending.
    void SortByKeys();
    // Sorts the rows by one column, highest first when `descending`; rows of equal
    // values keep their order.
    void SortByColumn(int column, bool descending);

    // The cells of a column are edited by picking one of `choices` (or typing a text).
    void SetChoiceList(int column, const QStringList& choices);
    [[nodiscard]] QStringList ChoiceList(int column) const;

    // In-place editing; when off, no cell is ever edited (the notification still comes).
    void SetCellEditing(bool on) { editing_ = on; }
    [[nodiscard]] bool IsEditing() const { return state() == QAbstractItemView::EditingState; }
    // Commits an open cell editor; false when its value is refused (the editor stays).
    bool CommitEdit();
    // The first of the first `rows` cells of a column its rules refuse.
    [[nodiscard]] std::optional<RefusedCellValue> RefusedCell(int column, int rows) const;

  signals:
    void PositionChanged(int row, int column);
    void EditStarting(int row, int column, bool* allow);
    void ColumnHeadClicked(int column);
    // A cell's value was changed by the user's edit (after it was stored).
    void CellEdited(int row, int column);

  protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

  private:
    friend class DataTableDelegate;
    [[nodiscard]] QString Format(int column, const CellValue& value) const;
    [[nodiscard]] CellValue Normalise(int column, const CellValue& value) const;
    [[nodiscard]] std::optional<CellValue> ParseCell(int column, const QString& text) const;
    void StoreCell(int row, int column, const CellValue& value);

    GridConfig config_;
    std::vector<int> flags_;
    CellColours gridColours_;
    std::map<int, CellColours> rowColours_;
    std::map<int, CellColours> columnColours_;
    std::map<std::pair<int, int>, CellColours> cellColours_;
    bool editing_ = true;
    std::map<int, QStringList> choices_;
};

}  // namespace ui
