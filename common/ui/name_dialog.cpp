/*
 * Asks for a new object's name in a field bound to name_. OnOk() answers a blank entry itself and
 * leaves the rest to the base class, while Check() tests the trimmed name against the optional
 * rules.
 */
#include "common/ui/name_dialog.h"

#include "common/ui/help_text_dialog.h"

namespace ui {

namespace {
constexpr int kHelpButton = 998;
}

NameDialog::NameDialog(int dialogId, NameRules rules, QWidget* parent)
    : AdaptiveDialog(dialogId, parent), rules_(std::move(rules)) {
    // The parameter has been moved from, so the body reads only rules_.
    Bind(rules_.nameField, name_);
    if (rules_.refuseDigits)
        ExcludeCharacters(rules_.nameField, "0123456789");
    if (!rules_.helpText.isEmpty()) {
        OnClick(kHelpButton,
                [this] { ShowHelpText(this, rules_.helpTextDialog, rules_.helpText); });
    }
    TransferToControls();
}

std::string NameDialog::Name() const {
    return QString::fromStdString(name_).trimmed().toStdString();
}

void NameDialog::OnOk() {
    // A blank name is answered before the field's own rules.
    if (ControlText(rules_.nameField).trimmed().isEmpty()) {
        Refuse(rules_.nameField, rules_.blankText, rules_.caption, rules_.icon);
        return;
    }
    AdaptiveDialog::OnOk();
}

bool NameDialog::Check() {
    // Name() is already trimmed, so " ab " passes here and "a b" is refused.
    if (!rules_.innerBlankText.isEmpty() && Name().find(' ') != std::string::npos)
        return Refuse(rules_.nameField, rules_.innerBlankText, rules_.caption, rules_.icon);
    // An empty taken function skips this test; calling it would throw.
    if (rules_.taken && rules_.taken(Name()))
        return Refuse(rules_.nameField, rules_.takenText, rules_.caption, rules_.icon);
    return true;
}

}  // namespace ui
