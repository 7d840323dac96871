/*
 * Keeps a list's current row in step with the row on show: a user's pick goes through the leave
 * question, while the class's own row changes are muted by a flag.
 */
#include "common/ui/editor_list.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QTimer>

namespace ui {

EditorList::EditorList(QListWidget& list, std::function<bool()> mayLeave,
                       std::function<void(int)> show)
    : list_(list), mayLeave_(std::move(mayLeave)), show_(std::move(show)) {
    shown_ = list_.currentRow();
    connect(&list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!quiet_)
            Picked(row);
    });
}

void EditorList::Select(int row) {
    quiet_ = true;
    list_.setCurrentRow(row);
    quiet_ = false;
    shown_ = list_.currentRow();
}

void EditorList::Remove(int row) {
    quiet_ = true;
    delete list_.takeItem(row);
    quiet_ = false;
    // Qt may have moved the current row to a neighbour, yet no entry counts as shown.
    shown_ = -1;
}

void EditorList::Picked(int row) {
    if (row == shown_)
        return;
    if (mayLeave_ && !mayLeave_()) {
        Restore();
        QTimer::singleShot(0, this, [this] { Restore(); });
        return;
    }
    // A save may have appended an entry; the picked one is still at its place.
    Select(row);
    // Called last, so ShownRow() already gives the new row inside the callback.
    show_(row);
}

void EditorList::Restore() {
    quiet_ = true;
    list_.setCurrentRow(shown_, QItemSelectionModel::ClearAndSelect);
    quiet_ = false;
}

}  // namespace ui
