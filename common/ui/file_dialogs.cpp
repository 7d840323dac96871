/*
 * Builds Qt's file and font dialogs, runs them modally and turns the outcome into an optional
 * value. Opening and saving share one helper, which picks the start folder, pairs the name filters
 * with their suffixes and sets the mode; the font dialog is built on its own. The shared
 * environment is read at each call, so a changed setting takes effect at the next dialog.
 */
#include "common/ui/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFontDialog>

#include "common/ui/dialog_environment.h"

namespace ui {

namespace {

std::optional<QString> Ask(QWidget* parent, const FileDialogRequest& r, bool save,
                           const std::vector<FileFilter>& more = {}) {
    QString directory = r.directory;
    if (directory.isEmpty())
        directory = QString::fromStdString(Environment().workFolder);
    if (directory.isEmpty())
        directory = QDir::currentPath();
    QFileDialog dialog(parent, r.title, directory);
    QStringList filters{r.filterName + " (" + r.pattern + ")"};
    QStringList suffixes{r.pattern};
    for (const FileFilter& f : more) {
        filters << f.name + " (" + f.pattern + ")";
        suffixes << f.pattern;
    }
    // The default suffix is set in its bare form, so "*.xlsx" becomes "xlsx". The list keeps the
    // order of the filters, so one index serves both.
    for (QString& suffix : suffixes)
        suffix.remove("*.");
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QFileDialog::Options options;
    if (!Environment().nativeDialogs)
        options |= QFileDialog::DontUseNativeDialog;
    dialog.setOptions(options);
    if (save) {
        dialog.setDefaultSuffix(suffixes.front());
        // Choosing another file type changes the suffix given to a bare name: once a "*.csv"
        // filter is picked, "table" becomes "table.csv". The handler holds its own copies of both
        // lists.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, filters, suffixes](const QString& filter) {
                             const qsizetype i = filters.indexOf(filter);
                             if (i >= 0)
                                 dialog.setDefaultSuffix(suffixes[i]);
                         });
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    // An accepted dialog without a file name counts as cancelled.
    if (files.isEmpty() || files.front().isEmpty())
        return std::nullopt;
    return files.front();
}

}  // namespace

std::optional<QString> AskSaveFileName(QWidget* parent, const FileDialogRequest& r) {
    return Ask(parent, r, true);
}

std::optional<QString> AskSaveFileName(QWidget* parent, const FileDialogRequest& r,
                                       const std::vector<FileFilter>& more) {
    return Ask(parent, r, true, more);
}

std::optional<QString> AskOpenFileName(QWidget* parent, const FileDialogRequest& r) {
    return Ask(parent, r, false);
}

std::optional<QFont> AskFont(QWidget* parent, const QFont& initial, const QString& title) {
    QFontDialog dialog(initial, parent);
    dialog.setWindowTitle(title);
    if (!Environment().nativeDialogs)
        dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFont();
}

}  // namespace ui
