/*
 * Drives real dialogs from a test by arranging the answer before the window opens, since a modal
 * window blocks its caller in its own event loop. OnNextModal polls from a timer for the active
 * modal widget and counts itself in `armed` while it waits. The watchdog started by
 * UseTestEnvironment stays quiet while that count is above zero; otherwise it fails the test and
 * closes a window left open too long. Raising `generation` cancels helpers still pending from an
 * earlier environment. So UseTestEnvironment comes first, then the arming, then the call that
 * opens the window.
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
#include <QPixmap>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "common/ui/dialog_environment.h"

namespace ui::testing {

namespace {

// Helpers armed under an older environment stop; armed ones keep the watchdog away.
int generation = 0;
int armed = 0;

QString Describe(QWidget* w) {
    QString text = QString("%1 \"%2\"").arg(w->metaObject()->className(), w->windowTitle());
    if (auto* box = qobject_cast<QMessageBox*>(w))
        text += QString(" saying \"%1\"").arg(box->text());
    return text;
}

void CloseWindow(QWidget* w) {
    // done() ends a dialog's event loop directly, whereas close() can be ignored, for example by a
    // message box that has no escape button.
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
        timer_.setInterval(100);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Look(); });
        timer_.start();
    }

  private:
    // The first look at a window only starts its clock; a later look fails it once 5000 ms have
    // passed. A look that finds a helper armed forgets the window, so its time starts again after
    // the last helper has run.
    void Look() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || armed > 0) {
            seen_ = nullptr;
            return;
        }
        if (w != seen_) {
            seen_ = w;
            since_.start();
            return;
        }
        if (since_.elapsed() < kUnansweredModalMs)
            return;
        // Forgotten before it is closed, so a window that survives the closing gets a full new
        // period instead of failing again at the next tick.
        seen_ = nullptr;
        const QByteArray message =
            ("a modal window stayed open with nothing to answer it: " + Describe(w)).toUtf8();
        QTest::qFail(message.constData(), __FILE__, __LINE__);
        CloseWindow(w);
    }

    QTimer timer_;
    // A QPointer clears itself when the window is destroyed, so a new window at the same address
    // is not taken for the one being timed.
    QPointer<QWidget> seen_;
    QElapsedTimer since_;
};

}  // namespace

void UseTestEnvironment(const std::string& helpFile) {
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
    // Helpers still pending now see a different generation and return before they touch `armed`.
    // Without that, one firing after the reset would take the count to -1.
    ++generation;
    armed = 0;
    // Created by the first call only and owned by qApp, so the application object must exist by
    // then.
    static ModalWatchdog* watchdog = new ModalWatchdog;
    (void)watchdog;
}

// Each try is a new 10 ms single shot: with `triesLeft` 1000 there are 1001 looks, over 10 seconds
// or more. When they run out the helper ends without a failure. For windows that come in turn, arm
// the second from inside the first's `act`, as two armed side by side can act on the same window.
void OnNextModal(std::function<void(QWidget*)> act, int triesLeft) {
    ++armed;
    QTimer::singleShot(10, qApp, [act = std::move(act), triesLeft, g = generation]() mutable {
        if (g != generation)
            return;
        // Released before `act` runs, so a further window that `act` opens is watched unless
        // something was armed for it. A retry counts itself again within this same callback, so
        // the watchdog sees no gap.
        --armed;
        if (QWidget* w = QApplication::activeModalWidget(); w && w->isVisible()) {
            act(w);
        } else if (triesLeft > 0) {
            OnNextModal(std::move(act), triesLeft - 1);
        }
    });
}

void FailUnexpectedWindow(QWidget* window, const char* expected) {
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

// A box without the wanted button, say Retry on a box with only OK, is rejected and the test does
// not fail here; `seen->buttons` shows what was offered.
void Answer1(QWidget* w, Answer answer, SeenMessage* seen) {
    auto* box = qobject_cast<QMessageBox*>(w);
    if (!box) {
        FailUnexpectedWindow(w, "message box");
        return;
    }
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
    QAbstractButton* button = box->button(ToStandard(answer));
    if (button) {
        button->click();
    } else {
        box->reject();
    }
}

}  // namespace

void AnswerNextMessageBox(Answer answer, SeenMessage* seen) {
    OnNextModal([answer, seen](QWidget* w) { Answer1(w, answer, seen); });
}

void AnswerMessageBoxes(const std::vector<Answer>& answers, std::vector<SeenMessage>* seen) {
    if (answers.empty())
        return;
    // Sized before anything is armed, because the helpers keep a pointer to this vector: it must
    // outlive them. In a fresh vector, entries whose box never came keep `shown` false.
    if (seen)
        seen->resize(answers.size());
    // Each answer arms the next one from inside the previous box's handler, so the
    // boxes are answered in the order they come.
    struct Chain {
        static void Arm(std::vector<Answer> a, std::vector<SeenMessage>* s, std::size_t k) {
            if (k >= a.size())
                return;
            // With two answers, k = 0 answers and arms k = 1, which answers and calls Arm with 2,
            // where the chain ends.
            OnNextModal([a, s, k](QWidget* w) {
                Answer1(w, a[k], s ? &(*s)[k] : nullptr);
                Arm(a, s, k + 1);
            });
        }
    };
    Chain::Arm(answers, seen, 0);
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
    edit->setFocus();
    edit->selectAll();
    // Typing an empty text sends no key and would leave the old text, so Delete removes the
    // selection instead.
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

// A widget that was not visible is shown first and stays shown afterwards.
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
    // The name Qt gives the field in its own file dialog; a native dialog has no such child, hence
    // `nativeDialogs` false in the test environment.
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
    if (auto* d = qobject_cast<QDialog*>(modal))
        d->reject();
}

}  // namespace ui::testing
