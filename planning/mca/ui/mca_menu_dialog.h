// The MCA menu (dialog 2500, main step 7): the five steps. Steps 3 to 5 are available
// once there are alternatives; step 1 warns that the classes are lost when there are.
#pragma once

#include "common/ui/adaptive_dialog.h"
#include "planning/mca/ui/mca_context.h"

namespace mca_ui {

class McaMenuDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 2500;
    enum ControlId : int {
        kStep1 = 129,
        kStep2 = 130,
        kStep3 = 131,
        kStep4 = 132,
        kStep5 = 133,
    };

    explicit McaMenuDialog(McaContext context, QWidget* parent = nullptr);

  private:
    void EnableSteps(bool enabled);
    McaContext context_;
};

}  // namespace mca_ui
