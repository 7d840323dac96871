/*
 * Runs the four table editors and the file load and save on one shared set of constants,
 * state_.setup.ram. The buttons lead to RunEditor, Load or Save. An editor's change is only
 * remembered in edited_ and acted on in done(), while a load drops the computed cases at once. No
 * copy of the constants is kept here, so closing without OK does not undo a load.
 */
#include "ecology/workbench/ram_input_dialog.h"

#include "common/ui/file_dialogs.h"
#include "common/ui/message_box.h"
#include "common/ui/wait_cursor.h"
#include "ecology/model/ram_constants.h"
#include "ecology/workbench/ram_table_editors.h"
#include "ecology/workbench/window_texts.h"

namespace biobench {

namespace {
const ui::FileDialogRequest kLoadRequest{"Load RAM Constants", "RAM Constants file", "*.RAM", {}};
const ui::FileDialogRequest kSaveRequest{"Save RAM constants", "RAM Constants file", "*.RAM", {}};
}  // namespace

RamInputDialog::RamInputDialog(WindowState& state, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), state_(state) {
    OnClick(kBaseIntensities, [this] { RunEditor<BaseIntensitiesDialog>(); });
    OnClick(kRelations, [this] { RunEditor<DisturbanceRelationDialog>(); });
    OnClick(kPopulation, [this] { RunEditor<PopulationParametersDialog>(); });
    OnClick(kDistribution, [this] { RunEditor<SpeciesDistributionDialog>(); });
    OnClick(kLoad, [this] { Load(); });
    OnClick(kSave, [this] { Save(); });
    // The OK result alone makes done() invalidate the cases, even if no editor was opened.
    OnClick(1, [this] { CloseWith(ui::kResultOk); });
    // Only the base intensities feed the program's own computation; the risk library
    // reads the other tables from its file at start-up.
    const QString libraryCopy = Text(kTextRamLibraryCopy);
    for (const int id : {kRelations, kPopulation, kDistribution})
        Control(id)->setToolTip(libraryCopy);
    Control(kSave)->setToolTip(QString("Save RAM constants. ") + libraryCopy);
}

// Nothing sets edited_ back to false, so one committed editor keeps it true until the dialog
// closes, even if a later editor is cancelled.
template <class Editor>
void RamInputDialog::RunEditor() {
    Editor editor(state_.setup.ram, this);
    if (editor.Run() == ui::kResultOk && editor.Committed())
        edited_ = true;
}

void RamInputDialog::Load() {
    const auto name = ui::AskOpenFileName(this, kLoadRequest);
    if (!name)
        return;
    ecology::ConstantsReadStatus status;
    {
        // The inner block ends the wait cursor's life before a message box can open.
        ui::WaitCursor wait;
        status = ecology::ReadRamConstants(name->toStdString(), state_.setup.ram);
    }
    // A partial read may have replaced values: the cases follow either way.
    if (status.ok || status.changed)
        state_.definitions.InvalidateAllCases();
    if (!status.ok) {
        ui::ShowMessage(this, QString::fromStdString(status.message), {}, ui::Buttons::Ok,
                        ui::Icon::Stop);
    }
}

// Writing leaves the constants as they are, so the computed cases stay valid and edited_ is not
// touched.
void RamInputDialog::Save() {
    const auto name = ui::AskSaveFileName(this, kSaveRequest);
    if (!name)
        return;
    core::IoStatus status;
    {
        ui::WaitCursor wait;
        status = ecology::WriteRamConstants(name->toStdString(), state_.setup.ram);
    }
    if (!status) {
        ui::ShowMessage(
            this, Text(kTextRamConstantsSaveFailed).arg(QString::fromStdString(status.message)),
            Text(kCaptionError), ui::Buttons::Ok, ui::Icon::Stop);
    }
}

// The cases are invalidated before the base class finishes the dialog.
void RamInputDialog::done(int result) {
    if (result == ui::kResultOk || edited_)
        state_.definitions.InvalidateAllCases();
    ui::AdaptiveDialog::done(result);
}

}  // namespace biobench
