/*
 * Keeps a vector of names parallel to a grid's rows, so that a row number from the grid indexes
 * the name directly. Each change is made to both.
 */
#include "common/ui/named_rows.h"

#include <QSignalBlocker>

namespace ui {

NamedRows::NamedRows(DataTable* grid) : grid_(grid) {
    if (grid_) {
        grid_->SetRowSelection(true);
        grid_->SetCellEditing(false);
        grid_->ClearRows();
    }
}

void NamedRows::Clear() {
    names_.clear();
    if (grid_)
        grid_->ClearRows();
}

void NamedRows::Append(std::string name, const GridRecord& record) {
    // Without a grid the name is dropped too, so Count() stays 0.
    if (!grid_)
        return;
    grid_->AppendRow(record);
    names_.push_back(std::move(name));
}

void NamedRows::Remove(int row) {
    if (!grid_ || row < 0 || row >= Count())
        return;
    // Signals stay blocked until return, so no slot runs while the grid has one row fewer than
    // names_.
    const QSignalBlocker quiet(grid_);
    grid_->DeleteRow(row);
    names_.erase(names_.begin() + row);
}

int NamedRows::SelectedRow() const {
    const int row = grid_ ? grid_->SelectedRow() : -1;
    return row >= 0 && row < Count() ? row : -1;
}

const std::string* NamedRows::SelectedName() const {
    const int row = SelectedRow();
    // Points into names_, so Append(), Remove() or Clear() can invalidate it.
    return row < 0 ? nullptr : &names_[static_cast<std::size_t>(row)];
}

void NamedRows::Select(int row) {
    if (!grid_ || row >= Count())
        return;
    const QSignalBlocker quiet(grid_);
    if (row < 0) {
        grid_->clearSelection();
    } else {
        grid_->SelectRow(row);
    }
}

}  // namespace ui
