/*
 * Provides the strip in the main window from which user definitions are loaded and saved. Save and
 * Load ask for a file name, do the work under a wait cursor and report a failure in a message.
 * After a success, ShowFileName updates both the shared state and the displayed name. Exit is only
 * signalled, so the owner of the bar decides what follows.
 */
#include "ecology/window/definitions_bar.h"

#include <QFileInfo>

#include "common/ui/file_dialogs.h"
#include "common/ui/message_box.h"
#include "common/ui/wait_cursor.h"
#include "ecology/model/user_definitions_file.h"
#include "ecology/window/window_texts.h"

namespace biobench {

namespace {
const ui::FileDialogRequest kSaveRequest{
    "Save user definitions", "KAVRA-DUZ definitions", "*.KAV", {}};
const ui::FileDialogRequest kLoadRequest{
    "Load user definitions", "KAVRA-DUZ definitions", "*.KAV", {}};
}  // namespace

DefinitionsBar::DefinitionsBar(WindowState& state, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), state_(state) {
    // Makes the dialog an ordinary child widget instead of a window of its own.
    setWindowFlags(Qt::Widget);
    setModal(false);
    // Inside the main window it is no window, whose title would name it.
    setAccessibleName(windowTitle());
    // A strip of its own colour across the top of the main window.
    QPalette strip = palette();
    // A factor of 112 divides the brightness by 1.12, so a value of 200 becomes about 178. The
    // colour is derived from the current palette and not fixed.
    strip.setColor(QPalette::Window, strip.color(QPalette::Window).darker(112));
    setPalette(strip);
    // Without this a child widget does not paint its palette's background, and the strip would not
    // stand out.
    setAutoFillBackground(true);
    OnClick(kSave, [this] { (void)Save(); });
    OnClick(kLoad, [this] { Load(); });
    OnClick(kExit, [this] { emit ExitRequested(); });
}

// The state and the tooltip get the full path, the control only the last part: /data/north.KAV is
// shown as north.KAV.
void DefinitionsBar::ShowFileName(const QString& path) {
    state_.file = path.toStdString();
    SetControlText(kFileName, QFileInfo(path).fileName());
    if (QWidget* w = Control(kFileName))
        w->setToolTip(path);
}

// The three outcomes let a caller tell a cancelled file choice from a failed write; only Saved
// means the definitions are on disk.
DefinitionsBar::SaveOutcome DefinitionsBar::Save() {
    const auto name = ui::AskSaveFileName(this, kSaveRequest);
    if (!name)
        return SaveOutcome::Cancelled;
    core::IoStatus status;
    {
        // The scope ends the wait cursor before a message can appear.
        ui::WaitCursor wait;
        status = ecology::SaveUserDefinitions(state_.definitions, name->toStdString(),
                                              state_.setup.streamOptions);
    }
    if (!status) {
        ui::ShowMessage(this, Text(kTextSaveFailed).arg(QString::fromStdString(status.message)),
                        Text(kCaptionError), ui::Buttons::Ok, ui::Icon::Stop);
        return SaveOutcome::Failed;
    }
    // Reached only after a successful write, so a failure leaves the earlier file name in place.
    ShowFileName(*name);
    return SaveOutcome::Saved;
}

void DefinitionsBar::Load() {
    // The outcome can be dropped because LoadFile reports a failure itself.
    if (const auto name = ui::AskOpenFileName(this, kLoadRequest))
        (void)LoadFile(*name);
}

bool DefinitionsBar::LoadFile(const QString& path) {
    core::IoStatus status;
    {
        ui::WaitCursor wait;
        // Uses the same stream options from the setup as Save does, so both directions follow one
        // setting.
        status = ecology::LoadUserDefinitions(path.toStdString(), state_.setup.streamOptions,
                                              state_.definitions);
    }
    if (!status) {
        ui::ShowMessage(this, Text(kTextLoadFailed).arg(QString::fromStdString(status.message)),
                        Text(kCaptionError), ui::Buttons::Ok, ui::Icon::Stop);
        return false;
    }
    // The name changes only once the definitions have been read, so it keeps matching the ones in
    // use.
    ShowFileName(path);
    return true;
}

}  // namespace biobench
