/*
 * Builds a modal message box, runs it and turns the pressed button into an Answer. Font, caption,
 * icon and buttons are settled before exec(), which blocks until the box closes. The answer is
 * then read in two steps, first from the clicked button and, where that gives none, from the
 * button set, so the caller gets back a choice the box offered.
 */
#include "common/ui/message_box.h"

#include "common/ui/dialog_environment.h"

#include <QMessageBox>

namespace ui {

QString DefaultCaption(Icon icon) {
    switch (icon) {
        case Icon::Stop:
            return QStringLiteral("Error Message");
        case Icon::Exclamation:
            return QStringLiteral("Warning");
        case Icon::Question:
            return QStringLiteral("Question");
        // Both kinds leave the switch for the shared caption at the end, which also serves a value
        // outside the enum.
        case Icon::None:
        case Icon::Information:
            break;
    }
    return QStringLiteral("Information");
}

Answer ShowMessage(QWidget* parent, const QString& text, const QString& caption, Buttons buttons,
                   Icon icon) {
    QMessageBox box(parent);
    box.setObjectName(kMessageBoxName);
    // Over dialogs enlarged for the screen, in their font.
    const Adaptation adaptation =
        ComputeAdaptation(Environment().adapt, Environment().variant, CurrentScreenMetrics());
    // Without rescaling the box keeps the font it already has.
    if (adaptation.Rescales())
        box.setFont(DialogFont(adaptation));
    box.setWindowTitle(caption.isEmpty() ? DefaultCaption(icon) : caption);
    box.setText(text);
    switch (icon) {
        case Icon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case Icon::Stop:
            box.setIcon(QMessageBox::Critical);
            break;
        case Icon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case Icon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case Icon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
    }
    switch (buttons) {
        case Buttons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case Buttons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        // Return answers Yes here unless the user moves to another button.
        case Buttons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            break;
        case Buttons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Yes);
            break;
        case Buttons::RetryCancel:
            box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Retry);
            break;
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // No clicked button becomes NoButton, so the switch needs no separate null test. Cancel has no
    // case either: it drops through to the second switch, where the three sets with a Cancel
    // button all end in Answer::Cancel.
    switch (clicked ? box.standardButton(clicked) : QMessageBox::NoButton) {
        case QMessageBox::Ok:
            return Answer::Ok;
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Retry:
            return Answer::Retry;
        default:
            break;
    }
    // Closed without a button (Escape): the box's own cancel choice.
    switch (buttons) {
        // With a single button, closing the box counts as pressing it.
        case Buttons::Ok:
            return Answer::Ok;
        case Buttons::YesNo:
            return Answer::No;
        default:
            return Answer::Cancel;
    }
}

}  // namespace ui
