// File and font choice. The native dialogs are used unless the dialog environment
// turns them off (tests do, so a dialog can be driven offscreen).
#pragma once

#include <optional>
#include <vector>

#include <QFont>
#include <QString>

class QWidget;

namespace ui {

struct FileFilter {
    QString name;     // e.g. "PNG picture"
    QString pattern;  // e.g. "*.png"
};

struct FileDialogRequest {
    QString title;
    QString filterName;  // e.g. "TERVIK definitions"
    QString pattern;     // e.g. "*.TRV"
    QString directory;   // empty: the environment's work folder, else the current directory
};

// The chosen file name, or nullopt when cancelled or empty. Saving asks before an
// existing file is replaced, and gives a name typed without a suffix that of the chosen
// file type; opening requires an existing file.
[[nodiscard]] std::optional<QString> AskSaveFileName(QWidget* parent, const FileDialogRequest& r);
// The same, offering the further file types `more` after the request's.
[[nodiscard]] std::optional<QString> AskSaveFileName(QWidget* parent, const FileDialogRequest& r,
                                                     const std::vector<FileFilter>& more);
[[nodiscard]] std::optional<QString> AskOpenFileName(QWidget* parent, const FileDialogRequest& r);

[[nodiscard]] std::optional<QFont> AskFont(QWidget* parent, const QFont& initial,
                                           const QString& title);

}  // namespace ui
