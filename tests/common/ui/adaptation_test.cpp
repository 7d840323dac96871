// Screen adaptation: units, font and the per-kind rules, for both program variants.
#include <gtest/gtest.h>

#include "common/ui/adaptation.h"

namespace ui {
namespace {

// Sets what the adaptation rules are tested on; other fields of the layout keep their defaults.
ControlLayout Control(int id, ControlKind kind, DesignRect rect, std::string ext = "") {
    ControlLayout c;
    c.id = id;
    c.kind = kind;
    c.rect = rect;
    c.extension = std::move(ext);
    return c;
}

TEST(Adaptation, UnitsAndFontForEachScreen) {
    // designX is expected for both directions. The last value of the screen tells large fonts from
    // small ones.
    struct Case {
        const char* name;
        AdaptVariant variant;
        bool adapt;
        ScreenMetrics screen;
        int designX, targetX, targetY, fontSize;
        bool rescales, shrink;
        const char* font;
    };
    // The design unit is 20 with small fonts and 28 with large ones. The target fits width / 32
    // and height / 24, the smaller of the two: 800x600 gives 25 and 25, while 1280x1024 gives 40
    // because of its width. Fonts follow target over design and are cut: 9 x 25 / 20 = 11.25 gives
    // 11, and 9 x 32 / 28 gives 10. With adaptation off the target equals the design, so nothing
    // rescales, but large fonts still shrink picture buttons.
    const Case cases[] = {
        {"640x480 small",
         AdaptVariant::Planning,
         true,
         {640, 480, false},
         20,
         20,
         20,
         9,
         false,
         false,
         "Arial"},
        {"800x600 small",
         AdaptVariant::Planning,
         true,
         {800, 600, false},
         20,
         25,
         25,
         11,
         true,
         false,
         "Arial"},
        {"1024x768 small",
         AdaptVariant::Planning,
         true,
         {1024, 768, false},
         20,
         32,
         32,
         14,
         true,
         false,
         "Arial"},
        {"1024x768 large",
         AdaptVariant::Planning,
         true,
         {1024, 768, true},
         28,
         32,
         32,
         10,
         true,
         true,
         "Arial"},
        {"800x600 adapt off",
         AdaptVariant::Planning,
         false,
         {800, 600, false},
         20,
         20,
         20,
         9,
         false,
         false,
         "Arial"},
        {"large fonts adapt off",
         AdaptVariant::Planning,
         false,
         {1024, 768, true},
         28,
         28,
         28,
         9,
         false,
         true,
         "Arial"},
        {"ecology 800x600",
         AdaptVariant::Ecology,
         true,
         {800, 600, false},
         20,
         25,
         25,
         10,
         true,
         false,
         "MS Sans Serif"},
        {"ecology 640x480",
         AdaptVariant::Ecology,
         true,
         {640, 480, false},
         20,
         20,
         20,
         8,
         false,
         false,
         "MS Sans Serif"},
        {"1280x1024 small",
         AdaptVariant::Planning,
         true,
         {1280, 1024, false},
         20,
         40,
         40,
         18,
         true,
         false,
         "Arial"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Adaptation a = ComputeAdaptation(c.adapt, c.variant, c.screen);
        EXPECT_EQ(a.designX, c.designX);
        EXPECT_EQ(a.designY, c.designX);
        EXPECT_EQ(a.targetX, c.targetX);
        EXPECT_EQ(a.targetY, c.targetY);
        EXPECT_EQ(a.fontSize, c.fontSize);
        EXPECT_EQ(a.fontFamily, c.font);
        EXPECT_EQ(a.Rescales(), c.rescales);
        EXPECT_EQ(a.shrinkPictureButtons, c.shrink);
    }
}

TEST(Adaptation, PerKindRules) {
    // These controls outlive the table below, which holds pointers to them.
    const ControlLayout edit = Control(109, ControlKind::RealField, {100, 40, 70, 21});
    const ControlLayout picture = Control(106, ControlKind::PictureButton, {146, 270, 44, 40});
    const ControlLayout bitmapButton =
        Control(50, ControlKind::Button, {10, 10, 42, 42}, "@bitmap(x)");
    const ControlLayout ok = Control(1, ControlKind::Button, {10, 100, 70, 26});
    const ControlLayout help = Control(998, ControlKind::Button, {90, 100, 70, 26});
    const ControlLayout grid = Control(103, ControlKind::Grid, {10, 40, 500, 230});
    const ControlLayout combo = Control(120, ControlKind::ComboBox, {10, 40, 80, 61});

    struct Case {
        const char* name;
        bool adapt;
        ScreenMetrics screen;
        const ControlLayout* control;
        DesignRect expected;
    };
    // Results are cut, not rounded: at 25/20 a width of 70 is 87.5 and becomes 87. With large
    // fonts a picture button shrinks first, its size only: 44 x 40 becomes 31 x 33, as the case
    // with adaptation off shows. Then everything scales by 32/28, giving 35 x 37 at (166, 308).
    // Cutting after each step matters, so the two steps cannot be merged into one factor.
    const Case cases[] = {
        {"640x480 field unchanged", true, {640, 480, false}, &edit, {100, 40, 70, 21}},
        {"640x480 picture unchanged", true, {640, 480, false}, &picture, {146, 270, 44, 40}},
        {"800x600 field x25/20", true, {800, 600, false}, &edit, {125, 50, 87, 26}},
        // Picture buttons grow with the text they stand beside.
        {"800x600 picture scales", true, {800, 600, false}, &picture, {182, 337, 55, 50}},
        {"800x600 bitmap button scales", true, {800, 600, false}, &bitmapButton, {12, 12, 52, 52}},
        {"800x600 control 1 scales", true, {800, 600, false}, &ok, {12, 125, 87, 32}},
        {"800x600 grid scales", true, {800, 600, false}, &grid, {12, 50, 625, 287}},
        {"800x600 combo list height", true, {800, 600, false}, &combo, {12, 50, 100, 76}},
        {"large fonts: picture shrinks, then scales",
         true,
         {1024, 768, true},
         &picture,
         {166, 308, 35, 37}},
        {"large fonts: field x32/28", true, {1024, 768, true}, &edit, {114, 45, 80, 24}},
        {"large fonts: 1 does not shrink", true, {1024, 768, true}, &ok, {11, 114, 80, 29}},
        {"large fonts: 998 shrinks", true, {1024, 768, true}, &help, {102, 114, 57, 24}},
        {"large fonts, adapt off: only pictures shrink",
         false,
         {1024, 768, true},
         &picture,
         {146, 270, 31, 33}},
        {"large fonts, adapt off: field kept", false, {1024, 768, true}, &edit, {100, 40, 70, 21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Adaptation a = ComputeAdaptation(c.adapt, AdaptVariant::Planning, c.screen);
        EXPECT_EQ(AdaptControlRect(*c.control, AdaptVariant::Planning, a), c.expected);
    }
}

TEST(Adaptation, DialogAndColumnSizes) {
    const Adaptation a = ComputeAdaptation(true, AdaptVariant::Planning, {800, 600, false});
    // 25/20 again, cut to whole pixels: 330 gives 412.5 and so 412, and 98 gives 122.5 and so 122.
    EXPECT_EQ(AdaptDialogWidth(520, a), 650);
    EXPECT_EQ(AdaptDialogHeight(330, a), 412);
    EXPECT_EQ(AdaptColumnWidth(98, a), 122);
    const Adaptation same = ComputeAdaptation(true, AdaptVariant::Planning, {640, 480, false});
    // An odd width comes back unchanged when nothing rescales.
    EXPECT_EQ(AdaptDialogWidth(521, same), 521);
    EXPECT_EQ(AdaptColumnWidth(98, same), 98);
    // An uneven screen: one factor, the smaller, for the dialog and its columns alike.
    const Adaptation uneven = ComputeAdaptation(true, AdaptVariant::Planning, {1280, 768, false});
    // The width alone would allow 40/20 and the height 32/20; the smaller factor of 1.6 makes 160
    // out of 100.
    EXPECT_EQ(AdaptColumnWidth(100, uneven), 160);
    EXPECT_EQ(AdaptDialogWidth(100, uneven), 160);
}

TEST(Adaptation, EcologyVariantHasNoComboRule) {
    const ControlLayout combo = Control(120, ControlKind::ComboBox, {10, 40, 80, 61});
    EXPECT_EQ(RuleFor(combo, AdaptVariant::Planning), AdaptRule::ComboBox);
    EXPECT_EQ(RuleFor(combo, AdaptVariant::Ecology), AdaptRule::Other);
    // The number 998 decides before the kind does, so even a combo box gets the picture button
    // rule.
    const ControlLayout combo998 = Control(998, ControlKind::ComboBox, {10, 40, 80, 61});
    EXPECT_EQ(RuleFor(combo998, AdaptVariant::Planning), AdaptRule::PictureButton);
}

TEST(Adaptation, PictureButtonTestReadsOnlyTheFirst255Characters) {
    // With 255 spaces in front the marker begins at the 256th character, just past what is read.
    // With 240 in front it takes the characters 241 to 250 and is found.
    ControlLayout late =
        Control(50, ControlKind::Button, {1, 1, 5, 5}, std::string(255, ' ') + "@BITMAP(x)");
    EXPECT_FALSE(IsPictureButton(late));
    late.extension = std::string(240, ' ') + "@BITMAP(x)";
    EXPECT_TRUE(IsPictureButton(late));
    // The marker alone is not enough: a static text with it is no picture button.
    EXPECT_FALSE(IsPictureButton(Control(50, ControlKind::StaticText, {1, 1, 5, 5}, "@BITMAP(x)")));
}

TEST(Adaptation, VersionRule) {
    struct Case {
        OsVersion version;
        bool above;
    };
    // The major number is compared first, then the minor one: 2.99 is not above 3.11, while 4.0
    // is.
    for (const Case& c : {Case{{3, 10}, false}, Case{{3, 11}, false}, Case{{3, 12}, true},
                          Case{{4, 0}, true}, Case{{2, 99}, false}, Case{{10, 0}, true}}) {
        SCOPED_TRACE(std::to_string(c.version.major) + "." + std::to_string(c.version.minor));
        EXPECT_EQ(AboveVersion311(c.version), c.above);
        // For the planning variant a version above 3.11 switches adaptation off. The ecology
        // variant keeps the flag it was given, and a flag that is off stays off.
        EXPECT_EQ(EffectiveAdaptFlag(true, AdaptVariant::Planning, c.version), !c.above);
        EXPECT_TRUE(EffectiveAdaptFlag(true, AdaptVariant::Ecology, c.version));
        EXPECT_FALSE(EffectiveAdaptFlag(false, AdaptVariant::Ecology, c.version));
    }
    // This platform reports a modern system: the planning program keeps its designed size.
    EXPECT_FALSE(EffectiveAdaptFlag(true, AdaptVariant::Planning, OperatingSystemVersion()));
}

}  // namespace
}  // namespace ui
