/*
 * Edits the area that shifts from one land use to another. The dialog shows both classes by name
 * and picture and binds the area field to one cell of the shift table, limited by what ShiftLimit
 * allows for that pair.
 */
#include "planning/window/land_use_change_dialog.h"

#include <array>
#include <cmath>

#include "planning/data/strategy_editing.h"
#include "planning/window/workbench_texts.h"

namespace workbench {

// The names follow the numbering of the land uses, as the pictures below do, so both lists must
// keep the same order. An index outside it, such as -1, gives an empty string.
QString LandUseName(int landUse) {
    static const std::array<const char*, planning::kLandUseCount> kNames = {
        "Agriculture", "Shrimp", "Residential", "Mangrove", "Swamps", "Abandoned"};
    return landUse >= 0 && landUse < planning::kLandUseCount
               ? QString(kNames[static_cast<std::size_t>(landUse)])
               : QString();
}

QString LandUsePicture(int landUse) {
    static const std::array<const char*, planning::kLandUseCount> kPictures = {
        "landuse_agriculture", "landuse_shrimp", "landuse_residential",
        "landuse_mangrove",    "landuse_swamps", "landuse_abandoned"};
    return landUse >= 0 && landUse < planning::kLandUseCount
               ? QString(kPictures[static_cast<std::size_t>(landUse)])
               : QString();
}

// Both classes index the table unchecked, so they must be valid land uses. The range and binding
// are set before the controls are filled.
LandUseChangeDialog::LandUseChangeDialog(const planning::LandUseTable& shifts, int from, int to,
                                         QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent),
      value_(shifts[static_cast<std::size_t>(from)][static_cast<std::size_t>(to)]) {
    ShowClass(kFrom, kFromPicture, from);
    ShowClass(kTo, kToPicture, to);
    SetRange(
        kArea, {0, planning::ShiftLimit(shifts, from, to)},
        {Text(kTextLandUseChangeRange).toStdString(), Text(kCaptionChangeLandUse).toStdString()});
    Bind(kArea, value_);
    TransferToControls();
}

void LandUseChangeDialog::ShowClass(int nameId, int pictureId, int landUse) {
    SetControlText(nameId, LandUseName(landUse));
    SetControlPicture(pictureId, LandUsePicture(landUse));
    if (QWidget* picture = Control(pictureId)) {
        picture->setToolTip(LandUseName(landUse));
        picture->setAccessibleName(LandUseName(landUse));
    }
}

}  // namespace workbench
