// Screen adaptation of dialogs designed for a 640 x 480 screen with small fonts:
// the design and target units, the dialog font, and the per-kind rule for each
// control. Integer arithmetic throughout (multiply first, divide last, truncating).
//
// The two programs differ in three points, carried by AdaptVariant: the dialog font
// (Arial 9/20 per unit against MS Sans Serif 8/20), the combo-box rule (planning
// only) and the operating-system version rule (planning only).
#pragma once

#include <string>
#include <string_view>

#include "common/ui/dialog_layout.h"

namespace ui {

enum class AdaptVariant { Planning, Ecology };

struct OsVersion {
    int major = 0;
    int minor = 0;
};

// The operating system's version as the adaptation rule reads it. This platform
// reports a modern system.
OsVersion OperatingSystemVersion();

// True above version 3.11 (major above 3, or 3 with minor above 11).
bool AboveVersion311(OsVersion v);

// The settings' adapt flag after the version rule of the variant.
bool EffectiveAdaptFlag(bool adaptSetting, AdaptVariant variant, OsVersion version);

struct ScreenMetrics {
    int width = 640;
    int height = 480;
    bool largeFonts = false;  // dialog base units 10 x 20
    // The area a window may use (the screen less its task bars); 0: the whole screen.
    int availableWidth = 0;
    int availableHeight = 0;

    [[nodiscard]] int AvailableWidth() const { return availableWidth > 0 ? availableWidth : width; }
    [[nodiscard]] int AvailableHeight() const {
        return availableHeight > 0 ? availableHeight : height;
    }
};

// What a window's title bar and frame take of the available height.
inline constexpr int kTitleBarHeight = 30;

// One factor for both directions, so that dialogs and pictures keep their proportions:
// the smaller of what the available width and height allow for the 640 x 480 design.
// Where the area a window may use is known, the height is that area's less a title bar.
struct Adaptation {
    int designX = 20;
    int designY = 20;
    int targetX = 20;
    int targetY = 20;
    bool shrinkPictureButtons = false;
    std::string fontFamily;
    int fontSize = 9;  // points; the dialog's font, adapted or as designed

    // Either target differs from its design unit: the dialog is rescaled.
    [[nodiscard]] bool Rescales() const { return targetX != designX || targetY != designY; }
    [[nodiscard]] int ScaleX(int v) const { return v * targetX / designX; }
    [[nodiscard]] int ScaleY(int v) const { return v * targetY / designY; }
    // The horizontal factor, for what scales itself (a map's zoom).
    [[nodiscard]] double FactorX() const { return static_cast<double>(targetX) / designX; }
};

[[nodiscard]] Adaptation ComputeAdaptation(bool adapt, AdaptVariant variant,
                                           const ScreenMetrics& screen);

enum class AdaptRule { PictureButton, Grid, ComboBox, Other };

// A picture button is a button with "@BITMAP" in (the first 255 characters of) its
// extension, a picture-button control, or any of the controls 1, 2 and 998.
[[nodiscard]] bool IsPictureButton(const ControlLayout& control);
[[nodiscard]] AdaptRule RuleFor(const ControlLayout& control, AdaptVariant variant);

// The control's rectangle after the large-font shrink and the rescale. For a combo
// box the height is that of its dropped-down list.
[[nodiscard]] DesignRect AdaptControlRect(const ControlLayout& control, AdaptVariant variant,
                                          const Adaptation& a);
// A grid column's width (scaled by the vertical factor, as the grids always were).
[[nodiscard]] int AdaptColumnWidth(int width, const Adaptation& a);
[[nodiscard]] int AdaptDialogWidth(int width, const Adaptation& a);
[[nodiscard]] int AdaptDialogHeight(int height, const Adaptation& a);

}  // namespace ui
