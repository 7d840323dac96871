/*
 * Asks the removal rules for a prompt, then either shows it as a refusal or puts it as a Yes/No
 * question. The short-circuit means that only Yes reaches the remove callback, whose result is
 * returned.
 */
#include "common/ui/confirmed_removal.h"

#include <QString>

#include "common/ui/message_box.h"

namespace ui {

bool ConfirmRemoval(QWidget* parent, const RemovalTexts& texts, const RemovalSubject& subject,
                    const std::function<bool()>& remove) {
    const RemovalPrompt prompt = PromptForRemoval(texts, subject);
    const QString text = QString::fromStdString(prompt.text);
    const QString caption = QString::fromStdString(texts.caption);
    if (prompt.refused) {
        ShowMessage(parent, text, caption, Buttons::Ok, Icon::Stop);
        return false;
    }
    return ShowMessage(parent, text, caption, Buttons::YesNo, Icon::Question) == Answer::Yes &&
           remove();
}

}  // namespace ui
