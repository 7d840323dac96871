/*
 * Copies values between a table and arrays owned by the caller. Link only records a pointer, so a
 * linked array must stay in place for every later Load or Store. Links run in the order they were
 * made: where two blocks overlap, Load keeps the later link's value and Store writes the shared
 * cell to both.
 */
#include "planning/engine/value_table.h"

#include <algorithm>

#include "planning/engine/model_values.h"

namespace engine {

std::vector<std::string_view> SectorRows(std::span<const std::string_view> more) {
    std::vector<std::string_view> labels(kSectorLabels.begin(), kSectorLabels.end());
    labels.insert(labels.end(), more.begin(), more.end());
    return labels;
}

ValueTable::ValueTable(int rows, int columns)
    : rows_(std::max(rows, 0)),
      columns_(std::max(columns, 0)),
      values_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_), 0.0) {}

bool ValueTable::Link(double* rowMajor, int firstRow, int rows, int firstColumn, int columns) {
    if (!rowMajor || firstRow < 0 || rows < 0 || firstColumn < 0 || columns < 0 ||
        firstRow + rows > rows_ || firstColumn + columns > columns_)
        return false;
    links_.push_back({rowMajor, firstRow, rows, firstColumn, columns});
    return true;
}

bool ValueTable::LinkRow(std::span<double> values, int row) {
    // A longer span is cut and a shorter one fills only the left columns: 7 values and 5 columns
    // link 5.
    const std::size_t fits = std::min(values.size(), static_cast<std::size_t>(columns_));
    return Link(values.data(), row, 1, 0, static_cast<int>(fits));
}

void ValueTable::Load() {
    for (const Block& b : links_) {
        for (int r = 0; r < b.rows; ++r) {
            // The source offset uses the block's own width, not the table's: in a block 3 wide,
            // row 1 starts at offset 3.
            for (int c = 0; c < b.columns; ++c)
                (*this)(b.firstRow + r, b.firstColumn + c) = b.rowMajor[r * b.columns + c];
        }
    }
}

void ValueTable::Store() const {
    for (const Block& b : links_) {
        for (int r = 0; r < b.rows; ++r) {
            for (int c = 0; c < b.columns; ++c)
                b.rowMajor[r * b.columns + c] = (*this)(b.firstRow + r, b.firstColumn + c);
        }
    }
}

}  // namespace engine
