// Helpers for tests that drive real dialogs offscreen: find a control by number,
// type into it, click it, answer the next message box or modal dialog, and render a
// dialog to a PNG file.
#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QStringList>

#include "common/ui/adaptive_dialog.h"
#include "common/ui/message_box.h"

class QWidget;

namespace ui::testing {

// The environment tests use: planning variant, no adaptation, a 640 x 480 small-font
// screen, non-native file dialogs, and `helpFile`. Binding mistakes then fail the
// running test, and a modal window left unanswered for a few seconds fails it and is
// closed, so that the test goes on instead of hanging. Helpers armed before the call
// and not yet run are dropped.
void UseTestEnvironment(const std::string& helpFile = "TRV-HLP.HLP");

// How long a modal window may stay up with nothing armed to answer it.
inline constexpr int kUnansweredModalMs = 5000;

// Runs `act` on the next modal window (a message box, a dialog run with Run(), a file
// dialog) once it is up, from inside its own event loop.
void OnNextModal(std::function<void(QWidget*)> act, int triesLeft = 1000);

// Fails the running test for an unexpected modal window and closes it.
void FailUnexpectedWindow(QWidget* window, const char* expected);

// Runs `act` on the next modal window when it is a T; any other window fails the test
// and is closed.
template <class T>
void ExpectModal(std::function<void(T&)> act) {
    OnNextModal([act = std::move(act)](QWidget* w) {
        if (auto* t = qobject_cast<T*>(w)) {
            act(*t);
        } else {
            FailUnexpectedWindow(w, T::staticMetaObject.className());
        }
    });
}

struct SeenMessage {
    QString text;
    QString caption;
    QStringList buttons;
    bool shown = false;
    Icon icon = Icon::None;
};

// Answers the next message box with `answer` and records what it said.
void AnswerNextMessageBox(Answer answer, SeenMessage* seen = nullptr);
// Answers the next message boxes in turn, recording each.
void AnswerMessageBoxes(const std::vector<Answer>& answers, std::vector<SeenMessage>* seen);

QWidget* Find(const AdaptiveDialog& dialog, int id);
// Replaces the text of an edit control as a user would (select all, type).
void Type(AdaptiveDialog& dialog, int id, const QString& text);
// Clicks a button, radio, check box or picture with the mouse.
void Click(AdaptiveDialog& dialog, int id);
// Shows a widget and waits until it is exposed.
void ShowAndWait(QWidget& widget);
// Renders a widget to a PNG; false when the file could not be written.
bool RenderToPng(QWidget& widget, const QString& path);

// Types a file name into the open non-native file dialog and accepts it, or cancels.
void AcceptFileDialog(QWidget* modal, const QString& fileName);
void CancelModal(QWidget* modal);

}  // namespace ui::testing
