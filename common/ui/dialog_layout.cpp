/*
 * Turns the text of one dialog resource into a DialogLayout, stopping at the first error. The
 * first significant line must be the dialog header, because the size it gives bounds the
 * rectangles of the control lines after it. Each control line is read in fixed order: number,
 * kind, rectangle, quoted text, then the remaining text, which goes to ParseFieldRules. Fail
 * returns no layout, so a caller never sees one that is half filled; on success the error is
 * empty.
 */
#include "common/ui/dialog_layout.h"

#include <array>
#include <utility>

#include "common/ui/layout_text.h"

namespace ui {

namespace {

constexpr std::array<std::pair<ControlKind, std::string_view>, 16> kKindNames{{
    {ControlKind::Button, "button"},
    {ControlKind::PictureButton, "picbutton"},
    {ControlKind::TextField, "edit"},
    {ControlKind::RealField, "real"},
    {ControlKind::IntegerField, "int"},
    {ControlKind::MultiLineText, "memo"},
    {ControlKind::Radio, "radio"},
    {ControlKind::CheckBox, "check"},
    {ControlKind::List, "list"},
    {ControlKind::ComboBox, "combo"},
    {ControlKind::Grid, "grid"},
    {ControlKind::Frame, "frame"},
    {ControlKind::StaticText, "label"},
    {ControlKind::Picture, "picture"},
    {ControlKind::Area, "area"},
    {ControlKind::ScrollBar, "scrollbar"},
}};

DialogLayoutParse Fail(int line, const std::string& what) {
    return {std::nullopt, "line " + std::to_string(line) + ": " + what};
}

}  // namespace

std::string_view KindName(ControlKind kind) {
    for (const auto& [k, name] : kKindNames) {
        if (k == kind)
            return name;
    }
    return "?";
}

// Layout text may write a kind in any case: "Button" and "button" both match. ParseDialogLayout
// turns nullopt into an error with the line number.
std::optional<ControlKind> KindFromName(std::string_view name) {
    for (const auto& [k, n] : kKindNames) {
        if (SameTextIgnoringCase(n, name))
            return k;
    }
    return std::nullopt;
}

// The pointer refers to an element of controls, so it lasts only until that vector is changed or
// the layout is destroyed.
const ControlLayout* DialogLayout::Find(int controlId) const {
    for (const ControlLayout& c : controls) {
        if (c.id == controlId)
            return &c;
    }
    return nullptr;
}

DialogLayoutParse ParseDialogLayout(std::string_view text) {
    const std::vector<TextLine> lines = SignificantLines(text);
    if (lines.empty())
        return Fail(1, "empty layout");

    DialogLayout layout;
    {
        LineTokens t(lines.front().text);
        const auto keyword = t.Word();
        if (!keyword || *keyword != "dialog")
            return Fail(lines.front().number, "expected 'dialog'");
        const auto id = t.Integer();
        const auto caption = t.Quoted();
        const auto width = t.Integer();
        const auto height = t.Integer();
        if (!id || !caption || !width || !height)
            return Fail(lines.front().number, "expected " + t.Error());
        if (!t.AtEnd())
            return Fail(lines.front().number, "unexpected text after the size");
        if (*width <= 0 || *height <= 0 || *width > 640 || *height > 480)
            return Fail(lines.front().number, "dialog size outside the 640 x 480 design screen");
        layout.id = *id;
        layout.caption = *caption;
        layout.width = *width;
        layout.height = *height;
    }

    int radioGroups = 0;
    // A new group starts at a radio that is the first control or whose predecessor is not a radio.
    // Kinds radio, radio, label, radio give groups 0, 0, -1 and 1, so any other control between
    // two radios separates them.
    bool previousWasRadio = false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int lineNo = lines[i].number;
        LineTokens t(lines[i].text);
        ControlLayout c;
        const auto id = t.Integer();
        const auto kindName = t.Word();
        if (!id || !kindName)
            return Fail(lineNo, "expected " + t.Error());
        const auto kind = KindFromName(*kindName);
        if (!kind)
            return Fail(lineNo, "unknown control kind '" + *kindName + "'");
        const auto x = t.Integer();
        const auto y = t.Integer();
        const auto w = t.Integer();
        const auto h = t.Integer();
        const auto label = t.Quoted();
        if (!x || !y || !w || !h || !label)
            return Fail(lineNo, "expected " + t.Error());
        // Touching the edge is allowed: in a dialog 200 wide, x 150 with width 50 ends at 200 and
        // passes, while width 51 is refused.
        if (*x < 0 || *y < 0 || *w <= 0 || *h <= 0 || *x + *w > layout.width ||
            *y + *h > layout.height)
            return Fail(lineNo, "control " + std::to_string(*id) + " lies outside the dialog");
        // Only controls from earlier lines are in the layout yet, so the error names the line of
        // the second use.
        if (layout.Find(*id) != nullptr)
            return Fail(lineNo, "control number " + std::to_string(*id) + " used twice");
        c.id = *id;
        c.kind = *kind;
        c.rect = {*x, *y, *w, *h};
        c.text = *label;
        c.extension = t.Rest();
        FieldRulesParse rules = ParseFieldRules(c.extension);
        if (!rules.error.empty())
            return Fail(lineNo, rules.error);
        c.rules = std::move(rules.rules);
        if (c.kind == ControlKind::Radio) {
            if (!previousWasRadio)
                ++radioGroups;
            c.radioGroup = radioGroups - 1;
        }
        previousWasRadio = c.kind == ControlKind::Radio;
        layout.controls.push_back(std::move(c));
    }
    return {std::move(layout), {}};
}

}  // namespace ui
