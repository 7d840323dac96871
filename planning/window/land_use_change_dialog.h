// "Land use change" (dialog 1000): the area converted from one land-use class to
// another, from 0 to the limit the planning rules give (planning::ShiftLimit); both
// classes shown by name and picture.
#pragma once

#include "common/ui/adaptive_dialog.h"
#include "planning/data/strategy.h"

namespace workbench {

class LandUseChangeDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 1000;
    enum ControlId : int {
        kFrom = 101,
        kTo = 102,
        kArea = 103,
        kFromPicture = 108,
        kToPicture = 109
    };

    LandUseChangeDialog(const planning::LandUseTable& shifts, int from, int to,
                        QWidget* parent = nullptr);

    // The area as accepted by OK; the cell's value otherwise.
    [[nodiscard]] double Value() const { return value_; }

  private:
    void ShowClass(int nameId, int pictureId, int landUse);

    double value_;
};

// The class names as the land-use grid titles them, and the names of their pictures.
QString LandUseName(int landUse);
QString LandUsePicture(int landUse);

}  // namespace workbench
