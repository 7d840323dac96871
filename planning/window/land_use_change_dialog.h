// "Land use change" (dialog 1000): the area converted from one land-use class to
// another, from 0 to the limit the planning rules give (planning::ShiftLimit).
#pragma once

#include "common/ui/adaptive_dialog.h"
#include "planning/data/strategy.h"

namespace workbench {

class LandUseChangeDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 1000;
    enum ControlId : int { kFrom = 101, kTo = 102, kArea = 103 };

    LandUseChangeDialog(const planning::LandUseTable& shifts, int from, int to,
                        QWidget* parent = nullptr);

    // The area as accepted by OK; the cell's value otherwise.
    [[nodiscard]] double Value() const { return value_; }

  private:
    double value_;
};

// The class names as the land-use grid titles them.
QString LandUseName(int landUse);

}  // namespace workbench
