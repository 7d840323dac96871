/*
 * Covers the whole dialog with a scaled picture, with the continue button on top; that button runs
 * the introduction and then closes the screen.
 */
#include "ecology/window/opening_screen.h"

#include "common/ui/bitmap_view.h"
#include "ecology/window/information_dialogs.h"

namespace biobench {

double HorizontalFactor(const ui::AdaptiveDialog& dialog) {
    // The casts keep the fraction: 3 over 2 gives 1.5, where integer division would give 1.
    const ui::Adaptation& a = dialog.GetAdaptation();
    return static_cast<double>(a.targetX) / static_cast<double>(a.designX);
}

bool LoadBitmapsPicture(ui::BitmapView& view, const char* name) {
    const QString found = ui::FindBitmapFile(name);
    return view.LoadPicture(found.isEmpty() ? QString("BITMAPS/%1").arg(name) : found);
}

OpeningScreen::OpeningScreen(QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), view_(new ui::BitmapView(this)) {
    view_->setGeometry(rect());
    view_->setFrameShape(QFrame::NoFrame);
    ShowControl(kPictureArea, false);
    // The view was created after the controls of the layout and would cover the button.
    if (QWidget* button = Control(kContinue))
        button->raise();
    OnClick(kContinue, [this] {
        ui::AdaptiveDialog introduction(kIntroductionDialog, this);
        introduction.Run();
        CloseWith(ui::kResultOk);
    });
    (void)LoadBitmapsPicture(*view_, kOpeningPicture);
    view_->SetScale(HorizontalFactor(*this));
}

}  // namespace biobench
