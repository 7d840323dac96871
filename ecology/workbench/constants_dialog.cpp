/*
 * Connects the dialog's buttons to the constants editors and to loading and saving, all working on
 * the one model in the shared program setup. Editors only set a flag, which done turns into a
 * single invalidation of the cases on closing. A load invalidates them at once.
 */
#include "ecology/workbench/constants_dialog.h"

#include "common/ui/file_dialogs.h"
#include "common/ui/message_box.h"
#include "common/ui/wait_cursor.h"
#include "ecology/model/eco_model_constants.h"
#include "ecology/workbench/constants_editors.h"
#include "ecology/workbench/window_texts.h"

namespace biobench {

namespace {
const ui::FileDialogRequest kLoadRequest{
    "Load KAVRA-BOI constants", "KAVRA-DUZ constants", "*.KVB", {}};
const ui::FileDialogRequest kSaveRequest{
    "Save KAVRA-DUZ constants", "KAVRA-DUZ constants", "*.KVB", {}};
}  // namespace

ConstantsDialog::ConstantsDialog(WindowState& state, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), state_(state) {
    OnClick(kMeasures, [this] { RunEditor<MeasuresEditor>(); });
    OnClick(kEconomy, [this] { RunEditor<EconomyEditor>(); });
    OnClick(kSeaLevel, [this] { RunEditor<SeaLevelEditor>(); });
    OnClick(kLoad, [this] { Load(); });
    OnClick(kSave, [this] { Save(); });
    OnClick(1, [this] { CloseWith(ui::kResultOk); });
}

// Both the OK result and the editor's own Committed are required before the edit counts. The flag
// is never cleared, so a later cancelled editor does not hide an earlier change.
template <class Editor>
void ConstantsDialog::RunEditor() {
    Editor editor(state_.setup.model, this);
    if (editor.Run() == ui::kResultOk && editor.Committed())
        edited_ = true;
}

void ConstantsDialog::Load() {
    const auto name = ui::AskOpenFileName(this, kLoadRequest);
    if (!name)
        return;
    ecology::ConstantsReadStatus status;
    {
        // The inner block ends the wait cursor before a message box can open.
        ui::WaitCursor wait;
        status = ecology::ReadModelConstants(name->toStdString(), state_.setup.model);
    }
    // A partial read may have replaced values: the cases follow either way.
    if (status.ok || status.changed)
        state_.definitions.InvalidateAllCases();
    // A read that fails after replacing values passes both tests: the cases are invalidated and
    // the message appears. Nothing here restores the former constants.
    if (!status.ok) {
        ui::ShowMessage(this, QString::fromStdString(status.message), {}, ui::Buttons::Ok,
                        ui::Icon::Stop);
    }
}

void ConstantsDialog::Save() {
    const auto name = ui::AskSaveFileName(this, kSaveRequest);
    if (!name)
        return;
    core::IoStatus status;
    {
        ui::WaitCursor wait;
        status = ecology::WriteModelConstants(name->toStdString(), state_.setup.model);
    }
    // Saving leaves the constants as they are, so no case is invalidated, whether the write
    // succeeds or fails.
    if (!status) {
        ui::ShowMessage(this,
                        Text(kTextConstantsSaveFailed).arg(QString::fromStdString(status.message)),
                        Text(kCaptionError), ui::Buttons::Ok, ui::Icon::Stop);
    }
}

// Cancelling does not undo a committed edit, so the flag counts even when the result is not OK.
// The cases are marked before the base class finishes the dialog.
void ConstantsDialog::done(int result) {
    if (result == ui::kResultOk || edited_)
        state_.definitions.InvalidateAllCases();
    ui::AdaptiveDialog::done(result);
}

}  // namespace biobench
