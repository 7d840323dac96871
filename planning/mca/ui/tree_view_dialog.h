// The tree view (dialog 3600): the side-ways view on the left and the front view on the
// right, linked. Clicking walks through the hierarchy; its structure is not changed.
// The caller's current node is restored when the dialog closes.
#pragma once

#include <memory>

#include "common/ui/adaptive_dialog.h"
#include "planning/mca/mca_model.h"
#include "planning/mca/ui/tree_views.h"

namespace mca_ui {

class TreeViewDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 3600;
    enum ControlId : int { kFrontFrame = 114, kSidewaysFrame = 168 };

    explicit TreeViewDialog(mca::McaModel& model, QWidget* parent = nullptr);
    ~TreeViewDialog() override;

    [[nodiscard]] SidewaysView& Sideways() const { return *sideways_; }
    [[nodiscard]] FrontView& Front() const { return *front_; }

  private:
    mca::McaModel& model_;
    const std::int16_t callersCurrent_;
    TreeStyle style_;
    SidewaysView* sideways_;
    FrontView* front_;
};

}  // namespace mca_ui
