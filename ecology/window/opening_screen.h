// The opening screen (dialog 900): the picture "OPENSCR" of the BITMAPS folder over
// the whole dialog, drawn at the dialog's horizontal adaptation factor. Button 1 runs
// the introduction (dialog 500), then closes the opening screen.
#pragma once

#include "common/ui/adaptive_dialog.h"

namespace ui {
class BitmapView;
}

namespace biobench {

inline constexpr const char* kOpeningPicture = "OPENSCR";

class OpeningScreen : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 900;
    enum ControlId : int { kPictureArea = 101, kContinue = 1 };

    explicit OpeningScreen(QWidget* parent = nullptr);

    [[nodiscard]] ui::BitmapView& View() const { return *view_; }

  private:
    ui::BitmapView* view_;
};

// The horizontal adaptation factor of a dialog: the scale its pictures are drawn at.
[[nodiscard]] double HorizontalFactor(const ui::AdaptiveDialog& dialog);

// Loads a picture of the BITMAPS folder into `view` (reported when missing).
bool LoadBitmapsPicture(ui::BitmapView& view, const char* name);

}  // namespace biobench
