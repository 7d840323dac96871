/*
 * Runs the load, save and close steps shared by dialogs that edit a block of constants, using the
 * callbacks and texts in rules_. Load and Save ask for a name, run the callback under a wait
 * cursor and report a failure. Computed cases are invalidated after a successful load and, in
 * done, when constants may have been edited.
 */
#include "ecology/window/constants_file_dialog.h"

#include "common/ui/message_box.h"
#include "common/ui/wait_cursor.h"
#include "ecology/window/window_texts.h"

namespace biobench {

ConstantsFileDialog::ConstantsFileDialog(int dialogId, WindowState& state, FileRules rules,
                                         QWidget* parent)
    : ui::AdaptiveDialog(dialogId, parent), state_(state), rules_(std::move(rules)) {
    OnClick(rules_.loadButton, [this] { Load(); });
    OnClick(rules_.saveButton, [this] { Save(); });
    // Control 1 closes the dialog with the OK result, which passes through done.
    OnClick(1, [this] { CloseWith(ui::kResultOk); });
}

void ConstantsFileDialog::Load() {
    // No name means the user cancelled, and neither the constants nor the cases are touched.
    const auto name = ui::AskOpenFileName(this, rules_.load);
    if (!name)
        return;
    const ecology::ConstantsReadStatus status =
        ui::WhileWaiting([&] { return rules_.read(name->toStdString()); });
    // A file that cannot be read whole changes no value (the read is all or nothing).
    if (status.ok)
        state_.definitions.InvalidateAllCases();
    if (!status.ok) {
        ui::ShowMessage(this, QString::fromStdString(status.message), {}, ui::Buttons::Ok,
                        ui::Icon::Stop);
    }
}

void ConstantsFileDialog::Save() {
    const auto name = ui::AskSaveFileName(this, rules_.save);
    if (!name)
        return;
    const core::IoStatus status =
        ui::WhileWaiting([&] { return rules_.write(name->toStdString()); });
    if (!status) {
        // The text number comes from the rules, and its %1 is filled with the reason from the
        // write.
        ui::ShowMessage(this,
                        Text(rules_.saveFailedText).arg(QString::fromStdString(status.message)),
                        Text(kCaptionError), ui::Buttons::Ok, ui::Icon::Stop);
    }
}

void ConstantsFileDialog::done(int result) {
    // An editor stores its values as soon as it is closed with OK, so cancelling this dialog
    // afterwards does not undo them. The cases must then be invalidated whatever the result is.
    if (result == ui::kResultOk || edited_)
        state_.definitions.InvalidateAllCases();
    ui::AdaptiveDialog::done(result);
}

}  // namespace biobench
