/*
 * Runs the items through core::RunSweep, whose tick callback drives the progress dialog and the
 * event loop. The first tick after showAfter creates the dialog; later ticks update it. Cancelling
 * or hiding it requests a stop through the stop source whose token the run holds.
 */
#include "common/ui/progress_run.h"

#include <algorithm>
#include <memory>
#include <stop_token>

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>

#include "common/core/sweep_runner.h"
#include "common/ui/wait_cursor.h"

namespace ui {

namespace {
// How often the waiting thread looks up from the run: often enough that the dialog
// follows the count and Cancel is taken at once.
constexpr std::chrono::milliseconds kTickInterval{25};

// QProgressDialog counts in int.
int Steps(std::size_t n) {
    return static_cast<int>(std::min<std::size_t>(n, 1'000'000'000));
}
}  // namespace

ProgressRunOutcome RunWithProgress(QWidget* parent, std::size_t count,
                                   const std::function<void(std::size_t)>& work,
                                   const ProgressRunOptions& options) {
    // An empty run returns the default outcome, 0 done and not cancelled, which converts to true.
    if (count == 0)
        return {};
    const WaitCursor wait;
    std::stop_source stop;
    std::unique_ptr<QProgressDialog> dialog;
    QElapsedTimer clock;
    clock.start();
    const auto scale = [count](std::size_t done) {
        // Larger counts are scaled to a maximum of 1,000,000,000: with 2,000,000,000 items,
        // 500,000,000 done shows as 250,000,000.
        return count > 1'000'000'000 ? Steps(done * 1'000'000'000 / count) : Steps(done);
    };

    core::SweepRunOptions run;
    run.jobs = options.jobs == 0 ? core::DefaultJobs() : options.jobs;
    run.chunk = options.chunk;
    run.stop = stop.get_token();
    run.tickInterval = kTickInterval;
    run.tick = [&](std::size_t done) {
        if (!dialog && clock.elapsed() >= options.showAfter.count()) {
            dialog = std::make_unique<QProgressDialog>(options.label, QObject::tr("Cancel"), 0,
                                                       scale(count), parent);
            dialog->setWindowTitle(options.title.isEmpty() && parent ? parent->windowTitle()
                                                                     : options.title);
            dialog->setWindowModality(Qt::ApplicationModal);
            // The clock has already served the delay, so Qt's own is switched off.
            dialog->setMinimumDuration(0);
            // With reset and close left automatic, reaching the maximum would hide the dialog, and
            // the visibility test below would take that for a cancel.
            dialog->setAutoReset(false);
            dialog->setAutoClose(false);
            QObject::connect(dialog.get(), &QProgressDialog::canceled,
                             [&stop] { stop.request_stop(); });
            dialog->show();
        }
        if (dialog) {
            dialog->setValue(scale(done));
            // A dialog closed by other means than its button stops the run as well.
            if (!dialog->isVisible())
                stop.request_stop();
        }
        QApplication::processEvents();
    };
    ProgressRunOutcome outcome;
    outcome.done = core::RunSweep(count, work, run);
    // A stop requested once every item has run does not count as a cancel.
    outcome.cancelled = stop.stop_requested() && outcome.done < count;
    return outcome;
}

}  // namespace ui
