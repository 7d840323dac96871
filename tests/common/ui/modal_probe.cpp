// Not a test of its own: the dialog test runs it to see that a forgotten or unexpected
// modal window fails the running test and lets it end, instead of hanging.
#include <QApplication>
#include <QFileDialog>
#include <QTest>

#include "common/ui/message_box.h"
#include "common/ui/testing/dialog_testing.h"

class ModalProbe : public ui::testing::WindowTest {
    Q_OBJECT

  private slots:
    void init() { ui::testing::UseTestEnvironment(); }

    void unansweredMessageBox() { ui::ShowMessage(nullptr, "Nobody answers this.", "Probe"); }

    void unexpectedWindow() {
        ui::testing::ExpectModal<QFileDialog>([](QFileDialog& d) { d.reject(); });
        ui::ShowMessage(nullptr, "Not the file dialog.", "Probe");
    }

    // Armed for a window that never opens: the end of the test function fails it.
    void expectedWindowNeverOpens() {
        ui::testing::ExpectModal<QFileDialog>([](QFileDialog& d) { d.reject(); });
    }

    // The same at the end of a scope, while the function goes on.
    void expectedMessageNeverComesInItsScope() {
        {
            ui::testing::ExpectationScope scope;
            ui::testing::AnswerNextMessageBox(ui::Answer::Yes);
        }
        if (QTest::currentTestFailed())
            qInfo("failed at the end of the scope");
    }
};

QTEST_MAIN(ModalProbe)
#include "modal_probe.moc"
