// Helpers for tests that drive real dialogs offscreen: find a control by number,
// type into it, click it, answer the next message box or modal dialog, and render a
// dialog to a PNG file.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <source_location>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

#include "common/ui/adaptive_dialog.h"
#include "common/ui/message_box.h"

class QWidget;

namespace ui::testing {

// The environment tests use: planning variant, no adaptation, a 640 x 480 small-font
// screen, non-native file dialogs, and `helpFile`. Binding mistakes then fail the
// running test, and a modal window left unanswered for UnansweredModalMs() fails it and
// is closed, so that the test goes on instead of hanging. An expectation armed before
// the call that has not fired fails the test here (it was armed for nothing).
void UseTestEnvironment(const std::string& helpFile = "TRV-HLP.HLP");

// How long a modal window may stay up with nothing armed to answer it: the
// milliseconds of KAVRA_UNANSWERED_MODAL_MS in the test's environment, else 5 s.
[[nodiscard]] int UnansweredModalMs();

// Expectations of modal windows verify themselves, as a mock's expected calls do: each
// one armed must fire (meet a modal window) before the end of the test function, or
// of the ExpectationScope it was armed in; one that did not fails the test with a
// message naming what it expected and where it was armed. A QtTest class that arms
// them derives from WindowTest, whose cleanup() does the check.

// Runs `act` on the next modal window (a message box, a dialog run with Run(), a file
// dialog) once it is up, from inside its own event loop. `what` names the window
// expected, for the message when none comes.
void OnNextModal(std::function<void(QWidget*)> act, const char* what = "modal window",
                 std::source_location where = std::source_location::current());

// Fails the running test for an unexpected modal window and closes it.
void FailUnexpectedWindow(QWidget* window, const char* expected);

// Runs `act` on the next modal window when it is a T; any other window fails the test
// and is closed.
template <class T>
void ExpectModal(std::function<void(T&)> act,
                 std::source_location where = std::source_location::current()) {
    OnNextModal(
        [act = std::move(act)](QWidget* w) {
            if (auto* t = qobject_cast<T*>(w)) {
                act(*t);
            } else {
                FailUnexpectedWindow(w, T::staticMetaObject.className());
            }
        },
        T::staticMetaObject.className(), where);
}

// Fails the running test for every expectation armed since `mark` (all of them by
// default) that has not fired, and drops them.
void VerifyExpectations(std::size_t mark = 0);

// While it lives, the expectations armed in it belong to it: each must have fired by
// the end of its life. For a table of cases, each case in a scope of its own.
class ExpectationScope {
  public:
    ExpectationScope();
    ~ExpectationScope();
    ExpectationScope(const ExpectationScope&) = delete;
    ExpectationScope& operator=(const ExpectationScope&) = delete;

  private:
    std::size_t mark_;
};

// The base of the QtTest classes that arm expectations: at the end of every test
// function each one armed in it must have fired. A subclass keeps its own clean-up
// work in Cleanup(), not in a cleanup() slot of its own.
class WindowTest : public QObject {
    Q_OBJECT

  public:
    WindowTest();
    ~WindowTest() override;

  protected:
    virtual void Cleanup() {}

  private slots:
    void cleanup();
};

struct SeenMessage {
    QString text;
    QString caption;
    QStringList buttons;
    bool shown = false;
    Icon icon = Icon::None;
};

// Answers the next message box with `answer` and records what it said.
void AnswerNextMessageBox(Answer answer, SeenMessage* seen = nullptr,
                          std::source_location where = std::source_location::current());
// Answers the next message boxes in turn, recording each.
void AnswerMessageBoxes(const std::vector<Answer>& answers, std::vector<SeenMessage>* seen,
                        std::source_location where = std::source_location::current());

// Answers the next message box with `answer` after rendering it over `under` into the
// PNG `path` (RenderWithWindowOver): a screenshot of a refusal as the user sees it.
void AnswerNextMessageBoxOver(Answer answer, QWidget& under, const QString& path,
                              std::source_location where = std::source_location::current());
// Renders `under` with the window `over` drawn on it where it stands on the screen (a
// list's popup, say), or centred when it stands elsewhere (a message box), into `path`.
[[nodiscard]] bool RenderWithWindowOver(QWidget& under, QWidget& over, const QString& path);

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
// Answers the next file dialog with a name, or cancels it (empty name).
void ChooseFile(const QString& name, std::source_location where = std::source_location::current());

}  // namespace ui::testing
