/*
 * Ties each grid of a dialog to a page number and routes filling, storing and cursor moves through
 * it. The constructor registers three callbacks per grid with the page set: fill, store and the
 * grid's contents as text. Refills come back through Fill, which restores the kept cell, and user
 * moves go through UserMoved, by default to MoveTo. While quiet_ is set, position signals raised
 * by the dialog's own work are dropped.
 */
#include "common/ui/grid_pages_dialog.h"

#include <algorithm>
#include <string>

#include "common/ui/data_table.h"

namespace ui {

GridPagesDialog::GridPagesDialog(int dialogId, std::vector<int> grids, QWidget* parent)
    : AdaptiveDialog(dialogId, parent), positions_(grids.size()) {
    for (const int id : grids) {
        DataTable* grid = Grid(id);
        if (!grid) {
            ReportBindingFailure("dialog " + std::to_string(dialogId) + " has no grid " +
                                 std::to_string(id) + " for a page");
            grid = new DataTable(this);  // an empty stand-in, never shown
            grid->hide();
        }
        const int page = static_cast<int>(grids_.size());
        grids_.push_back(grid);
        connect(grid, &DataTable::PositionChanged, this, [this, page](int row, int column) {
            if (!quiet_)
                UserMoved(page, row, column);
        });
        // These callbacks reach pure virtual methods, so a page may be filled or stored only once
        // the subclass is constructed.
        pages_.Add({[this, page] { Fill(page); },
                    [this, page] { return StoreGrid(page, PageGrid(page)); },
                    [grid] {
                        std::string cells;
                        for (int r = 0; r < grid->RowCount(); ++r) {
                            for (int c = 0; c < grid->ColumnCount(); ++c)
                                cells += grid->CellText(r, c) + '\t';
                            cells += '\n';
                        }
                        return cells;
                    }});
    }
}

DataTable& GridPagesDialog::PageGrid(int page) const {
    return *grids_.at(static_cast<std::size_t>(page));
}

void GridPagesDialog::SetSaveQuestion(const QString& text, const QString& caption, Icon icon) {
    questionText_ = text;
    questionCaption_ = caption;
    questionIcon_ = icon;
}

void GridPagesDialog::KeepPosition(int page, int row, int column) {
    positions_.at(static_cast<std::size_t>(page)) = {row, column};
}

void GridPagesDialog::Fill(int page) {
    DataTable& grid = PageGrid(page);
    const Position kept = positions_[static_cast<std::size_t>(page)];
    quiet_ = true;
    FillGrid(page, grid);
    // The test also protects the clamp, whose upper bound would be -1 for an empty grid. A kept
    // row 7 in a grid now of 5 rows becomes 4; a page with no kept position starts at row 0,
    // column 1.
    if (grid.RowCount() > 0)
        grid.SetPosition(kept.column < 0 ? 1 : kept.column,
                         std::clamp(kept.row, 0, grid.RowCount() - 1));
    quiet_ = false;
    // Skipped until a position has been kept, so a first fill does not call ShowPosition.
    if (kept.row >= 0)
        MoveTo(page, grid.CurrentRow(), grid.CurrentColumn());
}

void GridPagesDialog::MoveTo(int page, int row, int column) {
    DataTable& grid = PageGrid(page);
    if (row < 0 || row >= grid.RowCount())
        return;
    KeepPosition(page, row, column);
    if (grid.CurrentRow() != row || grid.CurrentColumn() != column) {
        // Without this, SetPosition's signal would lead through UserMoved back into MoveTo.
        quiet_ = true;
        grid.SetPosition(column, row);
        quiet_ = false;
    }
    ShowPosition(page, row, column);
}

void GridPagesDialog::OnOk() {
    // Open edits are committed first so that their text counts when the pages are tested for
    // changes.
    for (DataTable* grid : grids_)
        (void)grid->CommitEdit();
    // The order of the conditions matters: the question appears only with a modified page, and
    // saving starts only on Yes. Only a refused save keeps the dialog open.
    if (pages_.AnyModified() &&
        ShowMessage(this, questionText_, questionCaption_, Buttons::YesNo, questionIcon_) ==
            Answer::Yes &&
        !pages_.SaveModified())
        return;
    CloseWith(kResultOk);
}

}  // namespace ui
