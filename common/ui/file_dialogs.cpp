/*
 * Shows modal file and font dialogs and returns the choice, or nullopt when there is none. Opening
 * and saving share one routine, steered by its save flag. The default start folder and the native
 * dialog switch are read from the dialog environment at each call, so a changed environment
 * applies to the next dialog.
 */
#include "common/ui/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFontDialog>

#include "common/ui/dialog_environment.h"

namespace ui {

namespace {

std::optional<QString> Ask(QWidget* parent, const FileDialogRequest& r, bool save) {
    QString directory = r.directory;
    if (directory.isEmpty())
        directory = QString::fromStdString(Environment().workFolder);
    if (directory.isEmpty())
        directory = QDir::currentPath();
    QFileDialog dialog(parent, r.title, directory);
    dialog.setNameFilter(r.filterName + " (" + r.pattern + ")");
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile lets the user name a file that does not exist yet; ExistingFile does not.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QFileDialog::Options options;
    if (!Environment().nativeDialogs)
        options |= QFileDialog::DontUseNativeDialog;
    dialog.setOptions(options);
    if (save) {
        // The pattern "*.TRV" becomes the suffix "TRV", which Qt adds when the user types a name
        // without one.
        QString suffix = r.pattern;
        suffix.remove("*.");
        dialog.setDefaultSuffix(suffix);
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.front().isEmpty())
        return std::nullopt;
    return files.front();
}

}  // namespace

std::optional<QString> AskSaveFileName(QWidget* parent, const FileDialogRequest& r) {
    return Ask(parent, r, true);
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
