// The base of the model-value editors: grids whose rows the editor builds (the row
// labels in column 0, read-only), each over a table of values the editor loads from the
// model values and stores back, and the confirmation protocol of their OK button:
// "Continue with entered values?" with Yes (read every cell, run the editor's check,
// store and close; a failed check shows its message and stores nothing), No (close,
// storing nothing) and Cancel (stay open). The Cancel button closes storing nothing.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include <QString>

#include "common/ui/adaptive_dialog.h"

namespace engine_ui {

class GridEditor : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    // The values one grid shows: rows x columns, value column c in grid column c + 1.
    class Table {
      public:
        Table(int rows, int columns)
            : rows_(rows),
              columns_(columns),
              values_(static_cast<std::size_t>(rows * columns), 0.0) {}
        [[nodiscard]] int Rows() const { return rows_; }
        [[nodiscard]] int Columns() const { return columns_; }
        double& operator()(int row, int column) { return values_[Index(row, column)]; }
        double operator()(int row, int column) const { return values_[Index(row, column)]; }
        // The first value of a column; a column's values follow each other.
        double* ColumnData(int column) { return &values_[Index(0, column)]; }

        // A table stored row by row (`rows` x Columns()) into rows `firstRow`... and back.
        void Load(int firstRow, const double* rowMajor, int rows);
        void Store(int firstRow, double* rowMajor, int rows) const;
        // One row from and to consecutive values (Columns() of them).
        void LoadRow(int row, std::span<const double> values);
        void StoreRow(int row, std::span<double> values) const;

      private:
        [[nodiscard]] std::size_t Index(int row, int column) const {
            return static_cast<std::size_t>(column * rows_ + row);
        }
        int rows_;
        int columns_;
        std::vector<double> values_;
    };

  protected:
    GridEditor(int dialogId, QString questionCaption, QWidget* parent);

    // Binds grid `gridId` to a new table with one row per label and `columns` value
    // columns; the labels are written into column 0. Load the table, then call
    // TransferToControls().
    Table& AddTable(int gridId, const std::vector<std::string_view>& rowLabels, int columns);

    // Shows a failed check with the stop icon; returns false for Check().
    bool RefuseCheck(const QString& text, const QString& caption);
    // "Column %s doesn't count up to 1" for the column labelled `label`.
    [[nodiscard]] static QString ColumnSumText(std::string_view label);

    void OnOk() override;

  private:
    QString questionCaption_;
    std::vector<std::unique_ptr<Table>> tables_;
};

}  // namespace engine_ui
