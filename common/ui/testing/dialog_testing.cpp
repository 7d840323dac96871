/*
 * Lets a QtTest drive modal windows, whose event loops block the code that opens them, by polling
 * from single-shot timers that keep running inside those loops. A test arms an expectation before
 * the call that opens the window; Poll hands the window to the expectation's action, and
 * VerifyExpectations later fails the test if none came. One static list of expectations is shared
 * by the arming calls, the scopes and the test's clean-up, while a watchdog closes windows that
 * nothing answers. UseTestEnvironment must run for the watchdog to exist, and a WindowTest must be
 * alive when anything is armed. The remaining helpers click, type into and render widgets.
 */
#include "common/ui/testing/dialog_testing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaMethod>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProgressDialog>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <string>

#include "common/ui/dialog_environment.h"

namespace ui::testing {

namespace {

// An armed expectation: what it waits for, where it was armed, and whether it is still
// waiting (polling for the window), has fired, or was dropped.
struct Expectation {
    std::string what;
    std::source_location where;
    bool fired = false;
    // Set by VerifyExpectations. A pending timer still shares this object and checks the flag, so
    // a leftover poll cannot act on a window of a later test.
    bool dropped = false;
    // Turns false when the window is met or the tries run out; from then on this expectation no
    // longer holds the watchdog off.
    bool polling = true;
    bool takesProgress = false;  // armed for a progress window
};

// A progress window closes itself when its run ends, however slow the machine: it is
// no answer to an expectation of another window, and the watchdog gives it longer.
bool IsProgressWindow(const QWidget* w) {
    return qobject_cast<const QProgressDialog*>(w) != nullptr;
}
// With the default limit of 5000 ms a progress window gets 24 * 5000 ms, which is two minutes.
constexpr int kProgressWindowFactor = 24;

// In the order armed; verified ones leave the list.
std::vector<std::shared_ptr<Expectation>>& Armed() {
    // A scope remembers a position in this vector as its mark, so entries may only be appended or
    // cut off at the end; erasing one in the middle would shift the marks.
    static std::vector<std::shared_ptr<Expectation>> armed;
    return armed;
}

// An expectation still polling keeps the watchdog away.
bool AnyPolling() {
    for (const auto& e : Armed()) {
        if (e->polling && !e->dropped)
            return true;
    }
    return false;
}

// Set and cleared by WindowTest's constructor and destructor; OnNextModal refuses to pass a test
// that arms without one.
WindowTest* currentTest = nullptr;

QString Describe(QWidget* w) {
    QString text = QString("%1 \"%2\"").arg(w->metaObject()->className(), w->windowTitle());
    if (auto* box = qobject_cast<QMessageBox*>(w))
        text += QString(" saying \"%1\"").arg(box->text());
    return text;
}

void CloseWindow(QWidget* w) {
    // done() ends the dialog's event loop without a close event, which a message box with no
    // escape button would ignore.
    if (auto* d = qobject_cast<QDialog*>(w)) {
        d->done(QDialog::Rejected);
    } else {
        w->close();
    }
}

// Watches for a modal window that nothing answers.
class ModalWatchdog : public QObject {
  public:
    ModalWatchdog() : QObject(qApp) {
        // A quarter of the limit, held between 10 and 100 ms: a limit of 5000 gives 100, one of
        // 200 gives 50, one of 20 gives 10.
        timer_.setInterval(std::min(100, std::max(10, UnansweredModalMs() / 4)));
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Look(); });
        timer_.start();
    }

  private:
    void Look() {
        // The first look at a window only starts the clock; later looks compare the time. Another
        // window on top, or none, starts the count afresh. seen_ is a QPointer, so a new window at
        // a deleted one's address is not taken for the old one.
        QWidget* w = QApplication::activeModalWidget();
        // Polls pass over a progress window, so it is watched even while one waits.
        if (!w || !w->isVisible() || (AnyPolling() && !IsProgressWindow(w))) {
            seen_ = nullptr;
            return;
        }
        if (w != seen_) {
            seen_ = w;
            since_.start();
            return;
        }
        if (since_.elapsed() <
            UnansweredModalMs() * (IsProgressWindow(w) ? kProgressWindowFactor : 1))
            return;
        // Forgotten before closing, so a window that stays open is given a whole new limit before
        // it is reported again.
        seen_ = nullptr;
        const QByteArray message =
            ("a modal window stayed open with nothing to answer it: " + Describe(w)).toUtf8();
        QTest::qFail(message.constData(), __FILE__, __LINE__);
        CloseWindow(w);
    }

    QTimer timer_;
    QPointer<QWidget> seen_;
    QElapsedTimer since_;
};

// Polls for the modal window every 10 ms, for up to 10 s of event loop time.
constexpr int kPollMs = 10;
constexpr int kPolls = 1000;

// Each shot looks once and arms the next, passing the action along by move, which is why the
// lambda is mutable. Expectations armed together do not queue: each takes whichever modal window
// is up when its own timer fires.
void Poll(std::shared_ptr<Expectation> e, std::function<void(QWidget*)> act, int triesLeft) {
    QTimer::singleShot(kPollMs, qApp, [e, act = std::move(act), triesLeft]() mutable {
        if (e->dropped)
            return;
        if (QWidget* w = QApplication::activeModalWidget();
            w && w->isVisible() && (e->takesProgress || !IsProgressWindow(w))) {
            // Both flags are set before the action runs, because it may open a further modal
            // window and block there; a stale polling flag would keep the watchdog from that
            // window.
            e->polling = false;
            e->fired = true;
            act(w);
        } else if (QWidget* busy = QApplication::activeModalWidget();
                   busy && IsProgressWindow(busy)) {
            Poll(std::move(e), std::move(act), triesLeft);  // the wait is the run's, not ours
        } else if (triesLeft > 0) {
            Poll(std::move(e), std::move(act), triesLeft - 1);
        } else {
            // Giving up reports nothing here: fired stays false, and VerifyExpectations turns that
            // into the failure.
            e->polling = false;
        }
    });
}

}  // namespace

void UseTestEnvironment(const std::string& helpFile) {
    VerifyExpectations();
    DialogEnvironment env;
    env.variant = AdaptVariant::Planning;
    env.adapt = false;
    env.screen = ScreenMetrics{640, 480, false};
    env.helpFile = helpFile;
    env.nativeDialogs = false;
    SetEnvironment(env);
    SetBindingFailureHandler([](const std::string& message) {
        QTest::qFail(("binding mistake: " + message).c_str(), __FILE__, __LINE__);
    });
    // Created once per process, however often the environment is set again. Its parent is qApp, so
    // the QApplication must exist before the first call.
    static ModalWatchdog* watchdog = new ModalWatchdog;
    (void)watchdog;
}

int UnansweredModalMs() {
    // The variable is read once, at the first call; later changes have no effect. Text that is no
    // number, zero and negative values all give 5000.
    static const int ms = [] {
        bool ok = false;
        const int value = qEnvironmentVariableIntValue("KAVRA_UNANSWERED_MODAL_MS", &ok);
        return ok && value > 0 ? value : 5000;
    }();
    return ms;
}

void OnNextModal(std::function<void(QWidget*)> act, const char* what, std::source_location where) {
    if (!currentTest) {
        QTest::qFail("expectations of modal windows are armed in a ui::testing::WindowTest",
                     where.file_name(), static_cast<int>(where.line()));
    } else if (const QMetaObject* meta = currentTest->metaObject();
               meta->method(meta->indexOfSlot("cleanup()")).enclosingMetaObject() !=
               &WindowTest::staticMetaObject) {
        // indexOfSlot searches the most derived class first, so a subclass with its own cleanup()
        // slot yields a method that does not belong to WindowTest's meta-object.
        QTest::qFail(
            "a WindowTest keeps its clean-up work in Cleanup(): its own cleanup() "
            "slot would skip the check of the expectations",
            where.file_name(), static_cast<int>(where.line()));
    }
    // Reached after the failures above too: the coming window is still answered, and the test does
    // not hang on it.
    auto e = std::make_shared<Expectation>();
    e->what = what;
    e->where = where;
    // Only the exact class name counts, as ExpectModal<QProgressDialog> passes it; with any other
    // description a progress window is waited out, not acted on. `what` must not be null.
    e->takesProgress = std::string_view(what) == QProgressDialog::staticMetaObject.className();
    Armed().push_back(e);
    Poll(std::move(e), std::move(act), kPolls);
}

void VerifyExpectations(std::size_t mark) {
    // With five armed and a mark of 3, the last two are checked and the list shrinks to three. A
    // mark at or past the end means nothing is left to check, as when an inner call has already
    // emptied the list.
    std::vector<std::shared_ptr<Expectation>>& armed = Armed();
    if (mark >= armed.size())
        return;
    // Taken off the list first: failing may end the test function's work here.
    std::vector<std::shared_ptr<Expectation>> verified(armed.begin() + static_cast<long>(mark),
                                                       armed.end());
    armed.resize(mark);
    // Read once before the loop: a test that failed earlier is not blamed for windows it never
    // reached, yet several unfired expectations of this batch are all reported, although the first
    // marks the test as failed.
    const bool failedAlready = QTest::currentTestFailed();
    for (const auto& e : verified) {
        e->dropped = true;
        if (e->fired || failedAlready || !QTest::currentTestFunction())
            continue;
        const QByteArray message =
            QString("expected a %1, armed here, but none opened").arg(e->what.c_str()).toUtf8();
        QTest::qFail(message.constData(), e->where.file_name(), static_cast<int>(e->where.line()));
    }
}

ExpectationScope::ExpectationScope() : mark_(Armed().size()) {}

ExpectationScope::~ExpectationScope() {
    VerifyExpectations(mark_);
}

WindowTest::WindowTest() {
    currentTest = this;
}

WindowTest::~WindowTest() {
    // A WindowTest constructed later may have taken the place; it must stay registered when this
    // one goes.
    if (currentTest == this)
        currentTest = nullptr;
}

void WindowTest::cleanup() {
    // Checked before the subclass cleans up, so a window opened by Cleanup() cannot satisfy an
    // expectation left over from the test function.
    VerifyExpectations();
    Cleanup();
}

void FailUnexpectedWindow(QWidget* window, const char* expected) {
    // The description is taken before the window is closed, since closing may delete it.
    const QByteArray message =
        QString("expected a %1, found %2").arg(expected, Describe(window)).toUtf8();
    QTest::qFail(message.constData(), __FILE__, __LINE__);
    CloseWindow(window);
}

namespace {

QMessageBox::StandardButton ToStandard(Answer a) {
    switch (a) {
        case Answer::Ok:
            return QMessageBox::Ok;
        case Answer::Cancel:
            return QMessageBox::Cancel;
        case Answer::Yes:
            return QMessageBox::Yes;
        case Answer::No:
            return QMessageBox::No;
        case Answer::Retry:
            return QMessageBox::Retry;
    }
    return QMessageBox::Ok;
}

void Answer1(QWidget* w, Answer answer, SeenMessage* seen) {
    auto* box = qobject_cast<QMessageBox*>(w);
    if (!box) {
        FailUnexpectedWindow(w, "message box");
        return;
    }
    // Recorded before the click below, which closes the box.
    if (seen) {
        seen->text = box->text();
        seen->caption = box->windowTitle();
        seen->shown = true;
        switch (box->icon()) {
            case QMessageBox::Critical:
                seen->icon = Icon::Stop;
                break;
            case QMessageBox::Question:
                seen->icon = Icon::Question;
                break;
            case QMessageBox::Information:
                seen->icon = Icon::Information;
                break;
            case QMessageBox::Warning:
                seen->icon = Icon::Exclamation;
                break;
            default:
                seen->icon = Icon::None;
        }
        seen->buttons.clear();
        for (QAbstractButton* b : box->buttons())
            seen->buttons << b->text().remove('&');
    }
    // button() gives null when the box lacks the button asked for; rejecting the box then still
    // ends its event loop.
    QAbstractButton* button = box->button(ToStandard(answer));
    if (button) {
        button->click();
    } else {
        box->reject();
    }
}

// "message box answered Yes", for the message when it never comes.
const char* Expected(Answer a) {
    switch (a) {
        case Answer::Ok:
            return "message box answered OK";
        case Answer::Cancel:
            return "message box answered Cancel";
        case Answer::Yes:
            return "message box answered Yes";
        case Answer::No:
            return "message box answered No";
        case Answer::Retry:
            return "message box answered Retry";
    }
    return "message box";
}

}  // namespace

// `seen` is written when the box comes, after this call has returned, so it must outlive the wait.
void AnswerNextMessageBox(Answer answer, SeenMessage* seen, std::source_location where) {
    OnNextModal([answer, seen](QWidget* w) { Answer1(w, answer, seen); }, Expected(answer), where);
}

void AnswerMessageBoxes(const std::vector<Answer>& answers, std::vector<SeenMessage>* seen,
                        std::source_location where) {
    if (answers.empty())
        return;
    // Sized before arming, as each handler writes to its own index. The vector must stay alive and
    // keep its size until the last box is answered.
    if (seen)
        seen->resize(answers.size());
    // Each answer arms the next one from inside the previous box's handler, so the
    // boxes are answered in the order they come.
    struct Chain {
        static void Arm(std::vector<Answer> a, std::vector<SeenMessage>* s, std::size_t k,
                        std::source_location where) {
            if (k >= a.size())
                return;
            // For the answers Yes, No: k = 0 is armed now, its handler answers Yes and arms k = 1,
            // and the call with k = 2 ends the chain. The answers are captured by value because
            // the caller's vector may be gone by then.
            OnNextModal(
                [a, s, k, where](QWidget* w) {
                    Answer1(w, a[k], s ? &(*s)[k] : nullptr);
                    Arm(a, s, k + 1, where);
                },
                Expected(a[k]), where);
        }
    };
    Chain::Arm(answers, seen, 0, where);
}

void AnswerNextMessageBoxOver(Answer answer, QWidget& under, const QString& path,
                              std::source_location where) {
    // If the dialog is destroyed before the box comes, the pointer is null: the picture is skipped
    // and the box is still answered.
    QPointer<QWidget> dialog(&under);
    OnNextModal(
        [answer, dialog, path](QWidget* w) {
            if (dialog && qobject_cast<QMessageBox*>(w) && !RenderWithWindowOver(*dialog, *w, path))
                qWarning("%s could not be written", qPrintable(path));
            Answer1(w, answer, nullptr);
        },
        Expected(answer), where);
}

bool RenderWithWindowOver(QWidget& under, QWidget& over, const QString& path) {
    if (!under.isVisible())
        ShowAndWait(under);
    const QPixmap dialog = under.grab();
    const QPixmap top = over.grab();
    // Where the window stands on the screen, when that is over the dialog (the picture
    // grows to hold what stands out); else centred.
    QRect shown(over.mapToGlobal(QPoint(0, 0)) - under.mapToGlobal(QPoint(0, 0)), top.size());
    const QRect base(QPoint(0, 0), dialog.size());
    if (!base.intersects(shown))
        shown.moveCenter(base.center());
    // For a 300 x 200 dialog and a 200 x 100 window standing at (250, 150) in it, the union is 450
    // x 250.
    const QRect whole = base.united(shown);
    QImage picture(whole.size(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // A window standing out to the left or above gives the union a negative corner; at x = -20
    // everything is shifted 20 pixels right to fit the picture.
    painter.translate(-whole.topLeft());
    painter.drawPixmap(0, 0, dialog);
    painter.drawPixmap(shown.topLeft(), top);
    painter.setPen(Qt::darkGray);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence the -1.
    painter.drawRect(shown.adjusted(0, 0, -1, -1));
    painter.end();
    return picture.save(path, "PNG");
}

QWidget* Find(const AdaptiveDialog& dialog, int id) {
    QWidget* w = dialog.Control(id);
    if (!w)
        qWarning("dialog %d has no control %d", dialog.DialogId(), id);
    return w;
}

void Type(AdaptiveDialog& dialog, int id, const QString& text) {
    QWidget* w = Find(dialog, id);
    auto* edit = qobject_cast<QLineEdit*>(w);
    if (!edit)
        return;
    // Key events, unlike setText(), pass through the edit's validator and emit textEdited. Typing
    // replaces the selection, but an empty text sends no key at all, so Delete has to remove the
    // old content.
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Delete);
    } else {
        QTest::keyClicks(edit, text);
    }
}

void Click(AdaptiveDialog& dialog, int id) {
    QWidget* w = Find(dialog, id);
    if (!w)
        return;
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        // On the indicator: a wide box with a short text takes no click at its centre.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    } else {
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
}

void ShowAndWait(QWidget& widget) {
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        qWarning("window was not exposed");
}

bool RenderToPng(QWidget& widget, const QString& path) {
    if (!widget.isVisible())
        ShowAndWait(widget);
    return widget.grab().save(path, "PNG");
}

void AcceptFileDialog(QWidget* modal, const QString& fileName) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!dialog) {
        FailUnexpectedWindow(modal, "file dialog");
        return;
    }
    // This is the object name of the field in Qt's own file dialog; a native dialog has no such
    // child, so the test environment turns native dialogs off.
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    if (!edit) {
        qWarning("the file dialog has no file name field");
        CancelModal(modal);
        return;
    }
    edit->setText(fileName);
    QTest::keyClick(edit, Qt::Key_Return);
}

void CancelModal(QWidget* modal) {
    // A modal window that is no QDialog is left open, for the watchdog to find.
    if (auto* d = qobject_cast<QDialog*>(modal))
        d->reject();
}

void ChooseFile(const QString& name, std::source_location where) {
    OnNextModal(
        [name](QWidget* w) {
            // The type is checked before the name, because CancelModal would quietly reject any
            // dialog, even one that is not a file dialog.
            if (!qobject_cast<QFileDialog*>(w)) {
                FailUnexpectedWindow(w, "file dialog");
            } else if (name.isEmpty()) {
                CancelModal(w);
            } else {
                AcceptFileDialog(w, name);
            }
        },
        "file dialog", where);
}

}  // namespace ui::testing
