// MCA step 4 (dialog 3200): weights of the objectives (the goal's children), of the
// current objective's criteria and of the five classes, each grid a page in row order
// of the children. An edited grid is modified until saved: moving to another objective
// asks to save the criteria, Save stores every modified grid (normalised) and shows the
// stored values again, OK asks to save what is modified. Refused weights (negative, not
// a number, or all 0) are told and nothing is stored.
#pragma once

#include "common/ui/grid_pages_dialog.h"
#include "planning/mca/ui/mca_context.h"

namespace mca_ui {

class WeightsDialog : public ui::GridPagesDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 3200;
    enum ControlId : int {
        kObjectives = 101,
        kCriteria = 102,
        kClasses = 103,
        kHelp = 104,
        kTreeView = 106,
        kSave = 107,
        kObjectiveDescription = 108,
        kCriterionDescription = 111,
    };
    // The pages, in the order of their grids.
    enum Page : int { kObjectivePage, kCriteriaPage, kClassPage };

    explicit WeightsDialog(McaContext context, QWidget* parent = nullptr);

  protected:
    void FillGrid(int page, ui::DataTable& grid) override;
    bool StoreGrid(int page, ui::DataTable& grid) override;
    void ShowPosition(int page, int row, int column) override;
    void UserMoved(int page, int row, int column) override;

  private:
    void ShowDescriptions();

    McaContext context_;
    mca::HierarchyNode* objective_ = nullptr;
    mca::HierarchyNode* criterion_ = nullptr;
};

}  // namespace mca_ui
