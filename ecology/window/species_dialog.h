// The four species dialogs (2200 guillemot, 2100 plaice, 2000 common heart-urchin,
// 3800 whelk): the species picture of the BITMAPS folder in a bitmap view placed over
// frame 101, drawn at the dialog's horizontal adaptation factor so that it grows with
// the dialog.
#pragma once

#include "common/ui/adaptive_dialog.h"

namespace ui {
class BitmapView;
}

namespace biobench {

class SpeciesDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kGuillemot = 2200;
    static constexpr int kPlaice = 2100;
    static constexpr int kHeartUrchin = 2000;
    static constexpr int kWhelk = 3800;
    enum ControlId : int { kPictureFrame = 101, kHelp = 102 };

    explicit SpeciesDialog(int dialogId, QWidget* parent = nullptr);

    [[nodiscard]] ui::BitmapView& View() const { return *view_; }
    // The picture of a species dialog ("ZEEKOET2", ...); null for another number.
    [[nodiscard]] static const char* PictureOf(int dialogId);

  private:
    ui::BitmapView* view_;
};

}  // namespace biobench
