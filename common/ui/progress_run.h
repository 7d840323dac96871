// Many independent work items run from a window on the worker pool (core::RunSweep),
// with the wait cursor, and with a progress dialog and its Cancel once the run has
// lasted longer than a moment.
//
// `work` runs on worker threads: it touches item i's own state only (its slot, its
// case), never a widget. Each item runs to its end or not at all, so after a Cancel the
// items done so far are done and the others are as they were; which ones ran is not a
// prefix (the items are shared out in chunks), so a caller that needs to know keeps it
// per item. While it waits, the calling (UI) thread processes events so that the dialog
// paints and Cancel reaches the run; the dialog is application-modal, so no input
// reaches the other windows meanwhile.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>

#include <QString>

class QWidget;

namespace ui {

struct ProgressRunOptions {
    QString label;      // the progress dialog's text
    QString title;      // its caption; empty: the parent window's title
    unsigned jobs = 0;  // worker threads; 0: core::DefaultJobs()
    std::size_t chunk = 8;
    // A run that ends sooner shows no window at all.
    std::chrono::milliseconds showAfter{200};
};

struct ProgressRunOutcome {
    std::size_t done = 0;  // items that ran: all of them unless cancelled
    bool cancelled = false;
    explicit operator bool() const { return !cancelled; }
};

[[nodiscard]] ProgressRunOutcome RunWithProgress(QWidget* parent, std::size_t count,
                                                 const std::function<void(std::size_t)>& work,
                                                 const ProgressRunOptions& options = {});

}  // namespace ui
