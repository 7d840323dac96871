// What a screen reader is told about each control of a layout, found from the layout
// alone: a field, list, combo box, grid or scroll bar is named by its label (the text
// beside it, above it or just after it, joined with the line that continues it), a
// check box or radio whose text runs on in a label below is named by the whole text, a
// picture button by what its status line says it does, a picture by its text, a help
// picture by the control it explains; every control lies in the smallest frame around
// it, under whose title it is announced.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "common/ui/dialog_layout.h"

namespace ui {

struct ControlNaming {
    std::string name;             // without "&"; empty: no name found
    std::optional<int> label;     // the label whose text names it (its buddy)
    std::optional<int> frame;     // the smallest frame that holds it
    bool byCaption = false;       // named by the dialog's caption (which may be set later)
    std::optional<int> explains;  // a help picture: the control beside it that it explains
};

[[nodiscard]] std::map<int, ControlNaming> NameControls(const DialogLayout& layout);

// The texts of the buttons (in layout order) with one mnemonic each, unique within the
// dialog: a letter the layout marks with "&" is kept unless an earlier button has it;
// else the first free initial of a word, else the first free letter.
[[nodiscard]] std::map<int, std::string> ButtonMnemonics(const DialogLayout& layout);

// The text as read aloud: "&&" is one "&", a single "&" (a mnemonic) is dropped, runs of
// blanks are one and the ends are trimmed.
[[nodiscard]] std::string SpokenText(const std::string& text);

}  // namespace ui
