/*
 * Works out how far dialogs drawn for the design units must be stretched for the current screen,
 * and applies that factor to rectangles, column widths and dialog sizes. ComputeAdaptation makes
 * the Adaptation, and the Adapt functions take it as input. While Rescales() is false they return
 * sizes as given, except that the large-font shrink of picture buttons still applies, ahead of any
 * rescale.
 */
#include "common/ui/adaptation.h"

#include <algorithm>

#include "common/ui/layout_text.h"

namespace ui {

OsVersion OperatingSystemVersion() {
    return {10, 0};
}

bool AboveVersion311(OsVersion v) {
    return v.major > 3 || (v.major == 3 && v.minor > 11);
}

bool EffectiveAdaptFlag(bool adaptSetting, AdaptVariant variant, OsVersion version) {
    if (variant == AdaptVariant::Planning && AboveVersion311(version))
        return false;
    return adaptSetting;
}

Adaptation ComputeAdaptation(bool adapt, AdaptVariant variant, const ScreenMetrics& screen) {
    Adaptation a;
    if (screen.largeFonts) {
        a.shrinkPictureButtons = true;
        a.designX = a.designY = 28;
    }
    if (adapt) {
        // Where the platform says what a window may use, its title bar must fit too.
        const int height =
            screen.availableHeight > 0 ? screen.availableHeight - kTitleBarHeight : screen.height;
        // 1920 x 1080 with small fonts and no known available area gives min(1920 / 32, 1080 / 24)
        // = 45 against a design unit of 20, so x = 100 becomes 100 * 45 / 20 = 225. The max on the
        // next line keeps a very small area from giving a factor of zero.
        const int unit = std::min(screen.AvailableWidth() / 32, height / 24);
        a.targetX = a.targetY = std::max(1, unit);
    } else {
        a.targetX = a.designX;
        a.targetY = a.designY;
    }
    if (variant == AdaptVariant::Planning) {
        a.fontFamily = "Arial";
        a.fontSize = a.targetX * 9 / a.designX;
    } else {
        a.fontFamily = "MS Sans Serif";
        a.fontSize = a.targetX * 8 / a.designX;
    }
    return a;
}

bool IsPictureButton(const ControlLayout& c) {
    if (c.id == 1 || c.id == 2 || c.id == 998)
        return true;
    if (c.kind == ControlKind::PictureButton)
        return true;
    if (c.kind != ControlKind::Button)
        return false;
    const std::string upper = ToUpperAscii(std::string_view(c.extension).substr(0, 255));
    return upper.find("@BITMAP") != std::string::npos;
}

AdaptRule RuleFor(const ControlLayout& c, AdaptVariant variant) {
    if (IsPictureButton(c))
        return AdaptRule::PictureButton;
    if (c.kind == ControlKind::Grid)
        return AdaptRule::Grid;
    if (c.kind == ControlKind::ComboBox && variant == AdaptVariant::Planning)
        return AdaptRule::ComboBox;
    return AdaptRule::Other;
}

DesignRect AdaptControlRect(const ControlLayout& c, AdaptVariant variant, const Adaptation& a) {
    DesignRect r = c.rect;
    const bool picture = IsPictureButton(c);
    // Controls 1 and 2 keep their size here although IsPictureButton counts them; 998 shrinks. A
    // 70 x 60 button becomes 50 x 50 before the rescale.
    if (a.shrinkPictureButtons && picture && c.id != 1 && c.id != 2) {
        r.width = r.width * 5 / 7;
        r.height = r.height * 5 / 6;
    }
    if (!a.Rescales())
        return r;
    switch (RuleFor(c, variant)) {
        case AdaptRule::PictureButton:
        case AdaptRule::Grid:
        case AdaptRule::ComboBox:  // the height is the dropped-down list's
        case AdaptRule::Other:
            return {a.ScaleX(r.x), a.ScaleY(r.y), a.ScaleX(r.width), a.ScaleY(r.height)};
    }
    return r;
}

int AdaptColumnWidth(int width, const Adaptation& a) {
    return a.Rescales() ? a.ScaleY(width) : width;
}

int AdaptDialogWidth(int width, const Adaptation& a) {
    return a.Rescales() ? a.ScaleX(width) : width;
}

int AdaptDialogHeight(int height, const Adaptation& a) {
    return a.Rescales() ? a.ScaleY(height) : height;
}

}  // namespace ui
