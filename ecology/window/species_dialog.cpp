/*
 * Shows the picture that belongs to the dialog number in a view laid over the picture frame. The
 * frame control only supplies the rectangle and is then hidden.
 */
#include "ecology/window/species_dialog.h"

#include "common/ui/bitmap_view.h"
#include "ecology/window/opening_screen.h"

namespace biobench {

const char* SpeciesDialog::PictureOf(int dialogId) {
    switch (dialogId) {
        case kGuillemot:
            return "ZEEKOET2";
        case kPlaice:
            return "PLAICE2";
        case kHeartUrchin:
            return "URCHIN2";
        case kWhelk:
            return "WULK2";
        default:
            return nullptr;
    }
}

SpeciesDialog::SpeciesDialog(int dialogId, QWidget* parent)
    : ui::AdaptiveDialog(dialogId, parent), view_(new ui::BitmapView(this)) {
    view_->setGeometry(ControlRect(kPictureFrame));
    ShowControl(kPictureFrame, false);
    // A number without a picture skips the load, and the view still gets its place and scale.
    if (const char* picture = PictureOf(dialogId))
        (void)LoadBitmapsPicture(*view_, picture);
    view_->SetScale(HorizontalFactor(*this));
}

}  // namespace biobench
