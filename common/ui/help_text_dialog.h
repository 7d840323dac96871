// The help-text dialog: shows a named help text (a text resource, the name matched
// without regard to letter case) read-only in control 101, cut at its first
// backslash and kept to 10000 characters. A missing text leaves the field empty.
#pragma once

#include <QString>

#include "common/ui/adaptive_dialog.h"

namespace ui {

// The part of a help text that is shown.
[[nodiscard]] QString ShownHelpText(const QString& raw);

class HelpTextDialog : public AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kTextControl = 101;
    static constexpr int kMaxCharacters = 10000;

    HelpTextDialog(int dialogId, const QString& textName, QWidget* parent = nullptr);
};

// Runs the help-text dialog for a named text.
void ShowHelpText(QWidget* parent, int dialogId, const QString& textName);

}  // namespace ui
