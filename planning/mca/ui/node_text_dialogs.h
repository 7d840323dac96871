// The name and description of a hierarchy node or catalogue entry (dialog 2700, its
// caption by the model's NodeEditMode) and the goal's description (dialog 3900). The
// name must be given and free, in the catalogue in the criterion modes and among the
// goal's objectives in the objective modes; the dialog then stays open with the refusal.
#pragma once

#include <string>

#include "common/ui/adaptive_dialog.h"
#include "planning/mca/mca_model.h"

namespace mca_ui {

class NodeTextDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 2700;
    enum ControlId : int { kHelp = 101, kName = 102, kDescription = 103 };
    static constexpr int kMaxDescription = 1000;

    // `node` is the catalogue entry in the criterion modes (1 and 3), else the hierarchy
    // node; in mode 1 it is a new entry not in the catalogue yet.
    NodeTextDialog(mca::McaModel& model, mca::HierarchyNode& node, QWidget* parent = nullptr);

  protected:
    bool Check() override;
    void Commit() override;

  private:
    [[nodiscard]] bool CriterionMode() const;

    mca::McaModel& model_;
    mca::HierarchyNode& node_;
    std::string name_;
    std::string description_;
};

class GoalDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 3900;
    enum ControlId : int { kName = 101, kDescription = 102 };

    GoalDialog(mca::HierarchyNode& goal, QWidget* parent = nullptr);

  protected:
    void Commit() override;

  private:
    mca::HierarchyNode& goal_;
    std::string name_ = "Goal";  // shown, never stored
    std::string description_;
};

// At most `characters` characters of a UTF-8 text.
[[nodiscard]] std::string CutCharacters(const std::string& text, int characters);

}  // namespace mca_ui
