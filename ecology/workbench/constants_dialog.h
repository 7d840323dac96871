// "Model constants" (dialog 2900): the three editors, and loading and saving the
// constants file (*.KVB). Every case is marked not computed whenever the constants may
// have changed: after a read that replaced values (complete or not), and when the
// dialog closes, in any way, after an editor's OK, as well as on its own OK.
#pragma once

#include "common/ui/adaptive_dialog.h"
#include "ecology/workbench/window_state.h"

namespace biobench {

class ConstantsDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 2900;
    enum ControlId : int {
        kMeasures = 101,
        kEconomy = 102,
        kLoad = 103,
        kSave = 104,
        kSeaLevel = 105,
    };

    explicit ConstantsDialog(WindowState& state, QWidget* parent = nullptr);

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
