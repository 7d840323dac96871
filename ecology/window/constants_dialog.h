// "Model constants" (dialog 2900): the three editors, and loading and saving the
// constants file (*.KVB), in the shape of ConstantsFileDialog.
#pragma once

#include "ecology/window/constants_file_dialog.h"

namespace biobench {

class ConstantsDialog : public ConstantsFileDialog {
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
};

}  // namespace biobench
