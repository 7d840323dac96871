// A list whose selected entry is what an editor beside it shows. When the user picks
// another entry, `mayLeave` decides whether the editor may switch (it asks about
// unsaved edits); when it refuses, a cancelled or refused save, the entry shown is
// selected again, current row and highlight alike, and the editor keeps its edits.
// Otherwise `show(row)` makes the picked entry the shown one. The dialog that owns the
// list holds the EditorList, so no notification reaches a half-destroyed dialog.
#pragma once

#include <functional>

#include <QObject>

class QListWidget;

namespace ui {

class EditorList : public QObject {
    Q_OBJECT

  public:
    EditorList(QListWidget& list, std::function<bool()> mayLeave, std::function<void(int)> show);

    // The row the editor shows (-1 for none).
    [[nodiscard]] int ShownRow() const { return shown_; }
    // Selects `row` as the shown one without asking (after a fill, a save or a removal);
    // `show` is not called.
    void Select(int row);
    // Removes entry `row` without asking; nothing is shown until the next Select.
    void Remove(int row);

  private:
    void Picked(int row);
    // Selects the shown row again; the mouse press that picked another entry goes on
    // to highlight it after the question, so this runs once more when it is done.
    void Restore();

    QListWidget& list_;
    std::function<bool()> mayLeave_;
    std::function<void(int)> show_;
    int shown_ = -1;
    bool quiet_ = false;
};

}  // namespace ui
