// The values an editor of the model values shows in one grid: rows x columns, stored
// column by column (so that a column is one array a grid binds), and the parts of the
// model values its rows come from. A link ties a block of the table to values stored
// row by row elsewhere; Load() reads every link into the table and Store() writes the
// table back to every link, so an editor names each part once.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// The row labels of a table over the sectors: the sectors', then `more`.
[[nodiscard]] std::vector<std::string_view> SectorRows(std::span<const std::string_view> more);

class ValueTable {
  public:
    ValueTable(int rows, int columns);

    [[nodiscard]] int Rows() const { return rows_; }
    [[nodiscard]] int Columns() const { return columns_; }
    double& operator()(int row, int column) { return values_[Index(row, column)]; }
    double operator()(int row, int column) const { return values_[Index(row, column)]; }
    // The first value of a column; a column's values follow each other.
    double* ColumnData(int column) { return values_.data() + Index(0, column); }

    // Ties `rows` x `columns` values stored row by row at `rowMajor` to the table's block
    // whose top left cell is (firstRow, firstColumn). A block that does not fit the
    // table is not linked (false).
    bool Link(double* rowMajor, int firstRow, int rows, int firstColumn, int columns);
    // Whole rows: `rows` rows of Columns() values, from row `firstRow`.
    bool LinkRows(double* rowMajor, int firstRow, int rows) {
        return Link(rowMajor, firstRow, rows, 0, columns_);
    }
    // One row from consecutive values, as many as the table has columns and `values` holds.
    bool LinkRow(std::span<double> values, int row);

    // Every link's values into the table; the table back into every link.
    void Load();
    void Store() const;

  private:
    struct Block {
        double* rowMajor;
        int firstRow;
        int rows;
        int firstColumn;
        int columns;
    };
    [[nodiscard]] std::size_t Index(int row, int column) const {
        return static_cast<std::size_t>(column) * static_cast<std::size_t>(rows_) +
               static_cast<std::size_t>(row);
    }
    int rows_;
    int columns_;
    std::vector<double> values_;
    std::vector<Block> links_;
};

}  // namespace engine
