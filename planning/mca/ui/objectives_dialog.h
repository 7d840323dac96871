// MCA step 1 (dialog 2600): the goal, the objectives (the goal's children), the
// criteria catalogue and the criteria of the current objective. List rows are nodes by
// position: objective row k is the goal's k-th child, row k of the objective's list its
// k-th child, criteria row k the k-th catalogue entry. Opening takes the alternative
// nodes away; closing (OK or the window's close) drops objectives without criteria and
// places the alternatives again.
#pragma once

#include "common/ui/adaptive_dialog.h"
#include "planning/mca/ui/mca_context.h"

namespace mca_ui {

class ObjectivesDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 2600;
    enum ControlId : int {
        kGoalDescription = 101,
        kChangeGoal = 102,
        kObjectives = 103,
        kAddObjective = 104,
        kDeleteObjective = 105,
        kChangeObjective = 106,
        kObjectiveDescription = 107,
        kCriteria = 108,
        kAddCriterion = 109,
        kDeleteCriterion = 110,
        kChangeCriterion = 111,
        kCriterionDescription = 112,
        kPut = 113,
        kTakeAway = 114,
        kObjectiveName = 115,
        kObjectiveCriteria = 116,
        kHelp = 117,
        kTreeView = 118,
    };

    explicit ObjectivesDialog(McaContext context, QWidget* parent = nullptr);

    void done(int result) override;

  private:
    // The current objective, or nullptr when the goal is alone (or current).
    [[nodiscard]] mca::HierarchyNode* Objective() const;
    void FillObjectives(int selectRow);
    void FillCriteria(int selectRow);
    void ObjectiveChosen(int row);
    void CriterionChosen(int row);
    void ShowObjective();
    // Shows the MCA text `text` as an error.
    void Error(int text);

    void AddObjective();
    void ChangeObjective();
    void DeleteObjective();
    void AddCriterion();
    void ChangeCriterion();
    void DeleteCriterion();
    void Put();
    void TakeAway();
    void ChangeGoal();

    McaContext context_;
    mca::HierarchyNode* hierarchyCriterion_ = nullptr;  // selected in list 116
    bool closed_ = false;
};

}  // namespace mca_ui
