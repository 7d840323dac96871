/*
 * The constructor looks up the named text, trims it and fills the text control, so the field
 * already has its content when ShowHelpText calls Run.
 */
#include "common/ui/help_text_dialog.h"

#include "common/ui/resources.h"

namespace ui {

QString ShownHelpText(const QString& raw) {
    const qsizetype backslash = raw.indexOf('\\');
    QString text = backslash < 0 ? raw : raw.left(backslash);
    // The size counts UTF-16 units, so a character outside the basic plane counts as two.
    if (text.size() > HelpTextDialog::kMaxCharacters)
        text.truncate(HelpTextDialog::kMaxCharacters);
    return text;
}

HelpTextDialog::HelpTextDialog(int dialogId, const QString& textName, QWidget* parent)
    : AdaptiveDialog(dialogId, parent) {
    const auto raw = LoadNamedText(textName);
    SetControlText(kTextControl, raw ? ShownHelpText(*raw) : QString());
}

void ShowHelpText(QWidget* parent, int dialogId, const QString& textName) {
    HelpTextDialog dialog(dialogId, textName, parent);
    dialog.Run();
}

}  // namespace ui
