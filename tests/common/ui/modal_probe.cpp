// Not a test of its own: the dialog test runs it to see that a forgotten or unexpected
// modal window fails the running test and lets it end, instead of hanging.
#include <QApplication>
#include <QFileDialog>
#include <QTest>

#include "common/ui/message_box.h"
#include "common/ui/testing/dialog_testing.h"

class ModalProbe : public QObject {
    Q_OBJECT

  private slots:
    void init() { ui::testing::UseTestEnvironment(); }

    void unansweredMessageBox() { ui::ShowMessage(nullptr, "Nobody answers this.", "Probe"); }

    void unexpectedWindow() {
        ui::testing::ExpectModal<QFileDialog>([](QFileDialog& d) { d.reject(); });
        ui::ShowMessage(nullptr, "Not the file dialog.", "Probe");
    }
};

QTEST_MAIN(ModalProbe)
#include "modal_probe.moc"
