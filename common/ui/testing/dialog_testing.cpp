#include "common/ui/testing/dialog_testing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QTest>
#include <QTimer>

#include "common/ui/dialog_environment.h"

namespace ui::testing {

void UseTestEnvironment(const std::string& helpFile) {
    DialogEnvironment env;
    env.variant = AdaptVariant::Planning;
    env.adapt = false;
    env.screen = ScreenMetrics{640, 480, false};
    env.helpFile = helpFile;
    env.nativeDialogs = false;
    SetEnvironment(env);
}

void OnNextModal(std::function<void(QWidget*)> act, int triesLeft) {
    QTimer::singleShot(10, qApp, [act = std::move(act), triesLeft]() mutable {
        if (QWidget* w = QApplication::activeModalWidget(); w && w->isVisible()) {
            act(w);
        } else if (triesLeft > 0) {
            OnNextModal(std::move(act), triesLeft - 1);
        }
    });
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
    }
    return QMessageBox::Ok;
}

void Answer1(QWidget* w, Answer answer, SeenMessage* seen) {
    auto* box = qobject_cast<QMessageBox*>(w);
    if (!box) {
        qWarning("expected a message box, found %s", w->metaObject()->className());
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        return;
    }
    if (seen) {
        seen->text = box->text();
        seen->caption = box->windowTitle();
        seen->shown = true;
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
    if (seen)
        seen->resize(answers.size());
    // Each answer arms the next one from inside the previous box's handler, so the
    // boxes are answered in the order they come.
    struct Chain {
        static void Arm(std::vector<Answer> a, std::vector<SeenMessage>* s, std::size_t k) {
            if (k >= a.size())
                return;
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
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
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
        qWarning("expected a file dialog");
        CancelModal(modal);
        return;
    }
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
