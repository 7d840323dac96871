// "RAM input specifications" (dialog 2300): the four RAM table dialogs, and loading
// and saving the RAM constants file (*.RAM), in the shape of ConstantsFileDialog (of
// these tables only the base intensities reach the program's own computation).
#pragma once

#include "ecology/window/constants_file_dialog.h"

namespace biobench {

class RamInputDialog : public ConstantsFileDialog {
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
};

}  // namespace biobench
