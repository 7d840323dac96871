// MCA step 4 (dialog 3200): weights of the objectives (the goal's children), of the
// current objective's criteria and of the five classes, each grid in row order of the
// children. An edited grid is modified until saved: moving to another objective asks to
// save the criteria, Save stores every modified grid (normalised) and shows the stored
// values again, OK asks to save what is modified. Refused weights (negative, not a
// number, or all 0) are told and nothing is stored.
#pragma once

#include "common/ui/adaptive_dialog.h"
#include "planning/mca/ui/mca_context.h"

namespace ui {
class DataTable;
}

namespace mca_ui {

class WeightsDialog : public ui::AdaptiveDialog {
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

    explicit WeightsDialog(McaContext context, QWidget* parent = nullptr);

  protected:
    void OnOk() override;

  private:
    enum Group { kObjectiveGroup, kCriteriaGroup, kClassGroup, kGroups };
    struct Mark {
        int row = -1;
        int column = -1;
    };

    [[nodiscard]] ui::DataTable* GridOf(Group g) const;
    void FillObjectives();
    void FillCriteria();
    void FillClasses();
    void Moved(Group g, int row, int column);
    void ObjectiveMoved(int row, int column);
    // Saves one group; false (refusal shown) when its weights are refused.
    bool SaveGroup(Group g);
    bool SaveModified();
    void ShowDescriptions();

    McaContext context_;
    mca::HierarchyNode* objective_ = nullptr;
    mca::HierarchyNode* criterion_ = nullptr;
    bool modified_[kGroups] = {false, false, false};
    Mark marks_[kGroups];
    bool filling_ = false;
};

}  // namespace mca_ui
