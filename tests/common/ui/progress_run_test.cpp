// Many work items run from a window: the wait cursor, the progress dialog after the
// moment a run may take unseen, and Cancel leaving every item either done or untouched.
#include <QApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "common/ui/message_box.h"
#include "common/ui/progress_run.h"
#include "common/ui/testing/dialog_testing.h"

using namespace ui::testing;

namespace {

// Work items that stand still from item `firstHeld` on until the test lets them go, so
// that a run lasts until the test has seen its dialog, however fast the machine is.
class HeldWork {
  public:
    HeldWork(std::size_t count, std::size_t firstHeld)
        : started_(count), finished_(count), firstHeld_(firstHeld) {}

    void operator()(std::size_t i) {
        started_[i] = true;
        if (i >= firstHeld_) {
            std::unique_lock lock(mutex_);
            // Bounded, so that a test whose dialog never comes fails instead of hanging.
            (void)released_.wait_for(lock, std::chrono::seconds(30), [this] { return go_; });
        }
        finished_[i] = true;
    }
    void Release() {
        {
            const std::lock_guard lock(mutex_);
            go_ = true;
        }
        released_.notify_all();
    }
    [[nodiscard]] std::size_t Finished() const {
        std::size_t n = 0;
        for (const auto& f : finished_)
            n += f ? 1 : 0;
        return n;
    }
    // An item that began and did not end.
    [[nodiscard]] bool AnyHalfDone() const {
        for (std::size_t i = 0; i < started_.size(); ++i) {
            if (started_[i] != finished_[i])
                return true;
        }
        return false;
    }
    [[nodiscard]] bool Finished(std::size_t i) const { return finished_[i]; }

  private:
    std::vector<std::atomic<bool>> started_;
    std::vector<std::atomic<bool>> finished_;
    std::size_t firstHeld_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool go_ = false;
};

// Counts the progress dialogs shown.
class ShownDialogs : public QObject {
  public:
    ShownDialogs() { qApp->installEventFilter(this); }
    ~ShownDialogs() override { qApp->removeEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QProgressDialog*>(watched))
            ++count;
        return false;
    }
};

}  // namespace

class ProgressRunTest : public WindowTest {
    Q_OBJECT

  private slots:
    void init() { UseTestEnvironment(); }

    // A run that ends before the dialog is due shows no window at all.
    void shortRunShowsNothing() {
        QWidget parent;
        const ShownDialogs shown;
        std::vector<std::atomic<int>> ran(500);
        ui::ProgressRunOptions options;
        options.showAfter = std::chrono::seconds(5);
        const ui::ProgressRunOutcome outcome = ui::RunWithProgress(
            &parent, ran.size(), [&ran](std::size_t i) { ran[i] += 1; }, options);
        QVERIFY(outcome);
        QCOMPARE(outcome.done, ran.size());
        for (const auto& n : ran)
            QCOMPARE(n.load(), 1);
        QCOMPARE(shown.count, 0);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // A longer run shows its progress under the wait cursor; Cancel stops it after the
    // items in hand, and every item is either done or was never begun.
    void longRunShowsProgressAndCancels_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("left to end") << false;
        QTest::newRow("cancelled") << true;
    }
    void longRunShowsProgressAndCancels() {
        QFETCH(bool, cancel);
        constexpr std::size_t kCount = 400;
        constexpr std::size_t kFirstHeld = 100;
        constexpr unsigned kJobs = 3;
        QWidget parent;
        parent.setWindowTitle("Evaluation of cases");
        HeldWork work(kCount, kFirstHeld);
        bool sawWaitCursor = false;
        QString label;
        QString caption;
        int maximum = 0;
        ExpectModal<QProgressDialog>([&](QProgressDialog& d) {
            const QCursor* cursor = QGuiApplication::overrideCursor();
            sawWaitCursor = cursor && cursor->shape() == Qt::WaitCursor;
            label = d.labelText();
            caption = d.windowTitle();
            maximum = d.maximum();
            if (cancel) {
                QPushButton* button = d.findChild<QPushButton*>();
                QVERIFY(button);
                QTest::mouseClick(button, Qt::LeftButton);
            }
            work.Release();
        });
        ui::ProgressRunOptions options;
        options.label = "Evaluating the cases...";
        options.jobs = kJobs;
        const ui::ProgressRunOutcome outcome =
            ui::RunWithProgress(&parent, kCount, std::ref(work), options);

        QVERIFY(sawWaitCursor);
        QCOMPARE(label, QString("Evaluating the cases..."));
        QCOMPARE(caption, QString("Evaluation of cases"));
        QCOMPARE(maximum, static_cast<int>(kCount));
        QVERIFY(!work.AnyHalfDone());
        QCOMPARE(outcome.done, work.Finished());
        for (std::size_t i = 0; i < kFirstHeld; ++i)
            QVERIFY(work.Finished(i));
        QCOMPARE(outcome.cancelled, cancel);
        if (cancel) {
            // Only the items the workers held when Cancel came were finished after it.
            QVERIFY(outcome.done <= kFirstHeld + kJobs);
        } else {
            QCOMPARE(outcome.done, kCount);
        }
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!parent.findChild<QProgressDialog*>());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // A progress window closes itself when its run ends: an expectation of the window that
    // follows a slow run passes over it, and the watchdog leaves it alone meanwhile.
    void expectationsPassOverAProgressWindow() {
        HeldWork work(50, 0);
        SeenMessage seen;
        AnswerNextMessageBox(ui::Answer::Yes, &seen);
        int looksAtProgress = 0;
        QTimer look;
        look.setInterval(10);
        QObject::connect(&look, &QTimer::timeout, [&] {
            // Up for a number of looks, so that the expectation's polls meet it.
            if (qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()) &&
                ++looksAtProgress == 8)
                work.Release();
        });
        look.start();
        ui::ProgressRunOptions options;
        options.showAfter = std::chrono::milliseconds(0);
        QVERIFY(ui::RunWithProgress(nullptr, 50, std::ref(work), options));
        QVERIFY(looksAtProgress >= 8);
        QCOMPARE(ui::ShowMessage(nullptr, "After the run", "", ui::Buttons::YesNo),
                 ui::Answer::Yes);
        QCOMPARE(seen.text, QString("After the run"));
    }

    void nothingToRun() {
        const ui::ProgressRunOutcome outcome =
            ui::RunWithProgress(nullptr, 0, [](std::size_t) { QFAIL("no item to run"); });
        QVERIFY(outcome);
        QCOMPARE(outcome.done, std::size_t{0});
    }
};

QTEST_MAIN(ProgressRunTest)
#include "progress_run_test.moc"
