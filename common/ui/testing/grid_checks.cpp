/*
 * Finds table cells whose text is wider than their column, and tables that need scrolling to show
 * all their rows, in real dialogs. Each check shows the dialog, processes events so that the
 * layout settles, walks its tables through ForEachGrid and hides it again. The result holds one
 * line per fault and is empty when there is none.
 */
#include "common/ui/testing/grid_checks.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidgetItem>

#include <memory>

#include "common/ui/data_table.h"

namespace ui::testing {

namespace {

// A control that has no widget, or one that is not a DataTable, gives a null cast and is passed
// over.
template <typename Act>
void ForEachGrid(const AdaptiveDialog& dialog, Act act) {
    for (const ControlLayout& c : dialog.Layout().controls) {
        if (auto* grid = qobject_cast<DataTable*>(dialog.Control(c.id)))
            act(c.id, *grid);
    }
}

}  // namespace

QStringList CutGridTexts(AdaptiveDialog& dialog) {
    // Shown, so that the grids have their fonts and their columns their final widths.
    dialog.show();
    QApplication::processEvents();
    QStringList cut;
    ForEachGrid(dialog, [&](int id, DataTable& grid) {
        for (int column = 0; column < grid.ColumnCount(); ++column) {
            if (grid.isColumnHidden(column))
                continue;
            for (int row = 0; row < grid.RowCount(); ++row) {
                const QTableWidgetItem* item = grid.item(row, column);
                if (!item || item->text().isEmpty())
                    continue;
                // What the cell's delegate needs to draw it whole (text and margins), and
                // the grid line.
                const int needed = grid.sizeHintForIndex(grid.model()->index(row, column)).width() +
                                   (grid.showGrid() ? 1 : 0);
                // A size hint of 80 with grid lines needs 81: a column of 80 is reported, one of
                // 81 is not.
                if (needed > grid.ColumnWidth(column))
                    cut << QString("grid %1, row %2, column %3: %4 (%5 of %6)")
                               .arg(id)
                               .arg(row)
                               .arg(column)
                               .arg(item->text())
                               .arg(grid.ColumnWidth(column))
                               .arg(needed);
            }
        }
    });
    dialog.hide();
    return cut;
}

QStringList CutGridTexts(const DialogList& list) {
    QStringList cut;
    for (const DialogMaker& maker : list) {
        // Each dialog is destroyed before the next one is made.
        const std::unique_ptr<AdaptiveDialog> d = maker.make();
        for (const QString& fault : CutGridTexts(*d))
            cut << QString::fromStdString(maker.name) + ": " + fault;
    }
    return cut;
}

QStringList GridsHidingRows(AdaptiveDialog& dialog) {
    dialog.show();
    // The views place their scroll bars once their layout requests are handled.
    QApplication::processEvents();
    QStringList hiding;
    ForEachGrid(dialog, [&](int id, DataTable& grid) {
        // With scrolling by whole rows the bar's maximum is the number of rows that do not fit: 10
        // rows and a maximum of 3 read as "7 of 10 rows shown".
        if (grid.verticalScrollBar()->maximum() > 0)
            hiding << QString("grid %1: %2 of %3 rows shown")
                          .arg(id)
                          .arg(grid.RowCount() - grid.verticalScrollBar()->maximum())
                          .arg(grid.RowCount());
    });
    dialog.hide();
    return hiding;
}

}  // namespace ui::testing
