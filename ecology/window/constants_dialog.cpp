/*
 * Sets up the model constants dialog by handing its base class the file rules and attaching three
 * editors to their buttons. Loading, the editors and saving all work on the same
 * state.setup.model. The base class does the asking, the reporting and the invalidation of cases.
 */
#include "ecology/window/constants_dialog.h"

#include "ecology/model/eco_model_constants.h"
#include "ecology/window/constants_editors.h"
#include "ecology/window/window_texts.h"

namespace biobench {

namespace {

// The two callbacks hold the constants by reference, so these must outlive the dialog. Reading
// goes directly into them, without the working copy that the editors use.
ConstantsFileDialog::FileRules ModelConstantsFile(ecology::EcoModelConstants& constants) {
    return {ConstantsDialog::kLoad,
            ConstantsDialog::kSave,
            {Text(kCaptionLoadConstants), Text(kTextConstantsFiles), "*.KVB", {}},
            {Text(kCaptionSaveConstants), Text(kTextConstantsFiles), "*.KVB", {}},
            [&constants](const std::string& path) {
                return ecology::ReadModelConstants(path, constants);
            },
            [&constants](const std::string& path) {
                return ecology::WriteModelConstants(path, constants);
            },
            kTextConstantsSaveFailed};
}

}  // namespace

// The rules are made from the state parameter, because the base class, which holds state_, is not
// yet constructed at that point.
ConstantsDialog::ConstantsDialog(WindowState& state, QWidget* parent)
    : ConstantsFileDialog(kDialogId, state, ModelConstantsFile(state.setup.model), parent) {
    // Each click builds a new editor, which therefore starts from the constants as they are then,
    // including those just loaded or changed by another editor.
    OnEditor<MeasuresEditor>(kMeasures, state.setup.model);
    OnEditor<EconomyEditor>(kEconomy, state.setup.model);
    OnEditor<SeaLevelEditor>(kSeaLevel, state.setup.model);
}

}  // namespace biobench
