// "RAM input specifications" (dialog 2300): the four RAM table dialogs, and loading
// and saving the RAM constants file (*.RAM). Every case is marked not computed whenever
// the base intensities may have changed: after a read that replaced values (complete or
// not), and when the dialog closes, in any way, after a table dialog's OK, as well as
// on its own OK. A failed save is reported and leaves the earlier file as it was.
#pragma once

#include "common/ui/adaptive_dialog.h"
#include "ecology/workbench/window_state.h"

namespace biobench {

class RamInputDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 2300;
    enum ControlId : int {
        kBaseIntensities = 101,
        kRelations = 102,
        kPopulation = 103,
        kDistribution = 104,
        kLoad = 105,
        kSave = 106,
    };

    explicit RamInputDialog(WindowState& state, QWidget* parent = nullptr);

    void done(int result) override;

  private:
    template <class Editor>
    void RunEditor();
    void Load();
    void Save();

    WindowState& state_;
    bool edited_ = false;
};

}  // namespace biobench
