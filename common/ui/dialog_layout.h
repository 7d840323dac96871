// Dialog layouts: one text resource per dialog number, parsed into a plain
// description the dialog builder uses. No Qt here, so the format is tested headless.
//
// Format (one item per line; '#' starts a comment line):
//   dialog <number> "<caption>" <width> <height>
//   <id> <kind> <x> <y> <width> <height> "<text>" [extension keywords]
// Rectangles are in design units of a 640 x 480 screen. Kinds: button, picbutton,
// edit, real, int, memo, radio, check, list, combo, grid, frame, label, picture, area,
// scrollbar (horizontal; its @RNG gives the range of positions).
// A grid's text names its grid configuration; a combo box's height is the height of
// its dropped-down list. Consecutive radios form one group. Extension keywords are
// those of field_rules.h; they are parsed here, so a bad keyword fails the layout.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/field_rules.h"

namespace ui {

enum class ControlKind {
    Button,
    PictureButton,
    TextField,
    RealField,
    IntegerField,
    MultiLineText,
    Radio,
    CheckBox,
    List,
    ComboBox,
    Grid,
    Frame,
    StaticText,
    Picture,
    Area,  // place-holder rectangle for a map or chart
    ScrollBar,
};

std::string_view KindName(ControlKind kind);
std::optional<ControlKind> KindFromName(std::string_view name);

struct DesignRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const DesignRect&) const = default;
};

struct ControlLayout {
    int id = 0;
    ControlKind kind = ControlKind::StaticText;
    std::string text;
    DesignRect rect;
    std::string extension;  // the keywords as written
    FieldRules rules;       // the keywords parsed
    int radioGroup = -1;    // index of its radio group, radios only
};

struct DialogLayout {
    int id = 0;
    std::string caption;
    int width = 0;
    int height = 0;
    std::vector<ControlLayout> controls;  // in dialog order

    [[nodiscard]] const ControlLayout* Find(int controlId) const;
};

struct DialogLayoutParse {
    std::optional<DialogLayout> layout;
    std::string error;  // "line N: ..." when layout is empty
};

[[nodiscard]] DialogLayoutParse ParseDialogLayout(std::string_view text);

}  // namespace ui
