// The first column of a table kept in place while the other columns scroll sideways: a
// view of the same model lies over the table's first column, with the table's selection
// and cell painting, scrolling up and down with it. The view is only as wide as that
// column and never scrolls sideways, so it shows that column whatever the number of
// the others (nothing is done per column).
#pragma once

#include <QObject>

class QModelIndex;
class QTableView;

namespace ui {

class FrozenFirstColumn : public QObject {
  public:
    // The view is a child of `table`; the helper lives as long as the table.
    explicit FrozenFirstColumn(QTableView& table);

    [[nodiscard]] QTableView* View() const { return view_; }
    // For the table's scrollTo: moves the table so that a cell of another column does not
    // hide under the frozen one. False for a cell of the first column, which is always in
    // view: the table then leaves its sideways position.
    [[nodiscard]] bool BeforeScrollTo(const QModelIndex& index);
    // Lays the view over the first column again: for the table's resizeEvent, after the
    // table's own.
    void Place();

  private:
    QTableView& table_;
    QTableView* view_;
};

}  // namespace ui
