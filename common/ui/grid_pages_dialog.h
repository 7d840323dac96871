// The base of a dialog whose grids each show one part of the model and store it back
// on their own (its pages, counted from 0 in the order given). A subclass fills a
// page's grid from the model (FillGrid) and stores it (StoreGrid, which tells a
// refusal); the base keeps each grid's current cell across refills, computes which
// pages are modified from their cells, and runs OK: open cell edits are committed and,
// with a page modified, the save question (Yes/No) is asked; Yes stores the modified
// pages and closes unless one is refused, No closes.
#pragma once

#include <vector>

#include "common/ui/adaptive_dialog.h"
#include "common/ui/page_set.h"

namespace ui {

class GridPagesDialog : public AdaptiveDialog {
    Q_OBJECT

  public:
    GridPagesDialog(int dialogId, std::vector<int> grids, QWidget* parent = nullptr);

    [[nodiscard]] bool PageModified(int page) const { return pages_.Modified(page); }

  protected:
    virtual void FillGrid(int page, DataTable& grid) = 0;
    // Stores what the grid shows; false when refused (the refusal told).
    virtual bool StoreGrid(int page, DataTable& grid) = 0;
    // The current cell of a page is (row, column) now: after a move or a refill.
    virtual void ShowPosition(int page, int row, int column) = 0;
    // The user moved to another cell; by default it becomes the page's position.
    virtual void UserMoved(int page, int row, int column) { MoveTo(page, row, column); }

    [[nodiscard]] DataTable& PageGrid(int page) const;
    void SetSaveQuestion(const QString& text, const QString& caption, Icon icon);
    // Refills a page, keeping its current cell within the rows.
    void FillPage(int page) { pages_.Fill(page); }
    void FillPages() { pages_.FillAll(); }
    bool SavePage(int page) { return pages_.Save(page); }
    bool SaveModifiedPages() { return pages_.SaveModified(); }
    // Makes (row, column) the page's current cell; nothing outside its rows.
    void MoveTo(int page, int row, int column);
    // The cell the page's next refill returns to.
    void KeepPosition(int page, int row, int column);

    void OnOk() override;

  private:
    struct Position {
        int row = -1;
        int column = -1;
    };
    void Fill(int page);

    std::vector<DataTable*> grids_;
    std::vector<Position> positions_;
    PageSet pages_;
    QString questionText_;
    QString questionCaption_;
    Icon questionIcon_ = Icon::Question;
    bool quiet_ = false;  // no UserMoved while the base moves
};

}  // namespace ui
