/*
 * Lays a second QTableView over the left edge of a table and keeps the two in step through
 * signals. The constructor copies the table's model, selection model, delegate and look once, so
 * the table must have them before this helper is built. Later changes of section size, vertical
 * scroll position and inserted rows or columns arrive through the connections, and Place sets the
 * overlay's geometry again. BeforeScrollTo moves only the table, so that a target cell comes out
 * from under the overlay.
 */
#include "common/ui/frozen_column.h"

#include <algorithm>

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace ui {

FrozenFirstColumn::FrozenFirstColumn(QTableView& table)
    : QObject(&table), table_(table), view_(new QTableView(&table)) {
    view_->setModel(table.model());
    // Must follow setModel, which gives a view a new selection model of its own and would replace
    // the shared one.
    view_->setSelectionModel(table.selectionModel());
    view_->setItemDelegate(table.itemDelegate());
    view_->setFocusPolicy(Qt::NoFocus);
    view_->verticalHeader()->hide();
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->horizontalHeader()->setHighlightSections(table.horizontalHeader()->highlightSections());
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollMode(table.verticalScrollMode());
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setWordWrap(table.wordWrap());
    view_->setPalette(table.palette());
    view_->setFrameShape(QFrame::NoFrame);
    // A current cell far to the right must not scroll the narrow view to it.
    view_->setAutoScroll(false);
    table.viewport()->stackUnder(view_);

    connect(table.horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int size) {
                if (column == 0) {
                    view_->setColumnWidth(0, size);
                    Place();
                }
            });
    connect(table.verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int row, int, int size) { view_->setRowHeight(row, size); });
    // The two scroll bars drive each other without looping, because setValue emits valueChanged
    // only when the value really changes.
    connect(view_->verticalScrollBar(), &QAbstractSlider::valueChanged, table.verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(table.verticalScrollBar(), &QAbstractSlider::valueChanged, view_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(view_->horizontalScrollBar(), &QAbstractSlider::valueChanged, this, [this](int value) {
        if (value != 0)
            view_->horizontalScrollBar()->setValue(0);
    });
    // Copies row heights and the column width afresh, since inserted sections and a reset model
    // can leave the overlay with its own defaults.
    const auto follow = [this] {
        const QHeaderView* rows = table_.verticalHeader();
        view_->verticalHeader()->setDefaultSectionSize(rows->defaultSectionSize());
        // Rows of one fixed height (a grid of thousands) need no height each.
        if (rows->count() > 0 && rows->sectionResizeMode(0) == QHeaderView::Fixed) {
            view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        } else {
            for (int r = 0; r < rows->count(); ++r)
                view_->setRowHeight(r, table_.rowHeight(r));
        }
        view_->setColumnHidden(0, false);
        view_->setColumnWidth(0, table_.columnWidth(0));
        Place();
    };
    connect(table.model(), &QAbstractItemModel::columnsInserted, this, follow);
    connect(table.model(), &QAbstractItemModel::rowsInserted, this, follow);
    connect(table.model(), &QAbstractItemModel::modelReset, this, follow);
    follow();
    view_->show();
}

bool FrozenFirstColumn::BeforeScrollTo(const QModelIndex& index) {
    const int frozenWidth = table_.columnWidth(0);
    if (index.column() > 0 && table_.visualRect(index).left() < frozenWidth &&
        table_.horizontalScrollBar()->value() > 0) {
        // With a frozen width of 80, a cell at left 30 and a scroll value of 200, the shift is 50
        // and the new value 150, which puts the cell's left edge at 80. This counts in pixels, so
        // it relies on the table scrolling sideways per pixel.
        const int shift = frozenWidth - table_.visualRect(index).left();
        table_.horizontalScrollBar()->setValue(
            std::max(0, table_.horizontalScrollBar()->value() - shift));
    }
    return index.column() > 0;
}

void FrozenFirstColumn::Place() {
    const int frame = table_.frameWidth();
    view_->setGeometry(frame, frame, table_.columnWidth(0),
                       table_.viewport()->height() + table_.horizontalHeader()->height());
    view_->horizontalHeader()->setFixedHeight(table_.horizontalHeader()->height());
    // Restores the common vertical position after the new height may have changed the overlay's
    // scroll range.
    view_->verticalScrollBar()->setValue(table_.verticalScrollBar()->value());
}

}  // namespace ui
