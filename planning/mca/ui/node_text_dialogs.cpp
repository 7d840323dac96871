/*
 * Edits the texts of a node or of the goal through copies, which are bound to the controls and
 * written back only in Commit. NodeEditMode decides which names a new name is checked against and
 * how the result is stored, so it must be set before the dialog is built and stay unchanged until
 * Commit.
 */
#include "planning/mca/ui/node_text_dialogs.h"

#include "planning/mca/catalogue_edits.h"
#include "planning/mca/ui/mca_texts.h"

namespace mca_ui {

// Length is counted in QString's UTF-16 units, not bytes: 1000 letters "é" take 2000 bytes in
// UTF-8 but pass a limit of 1000 uncut.
std::string CutCharacters(const std::string& text, int characters) {
    const QString s = QString::fromStdString(text);
    return s.size() <= characters ? text : s.left(characters).toStdString();
}

NodeTextDialog::NodeTextDialog(mca::McaModel& model, mca::HierarchyNode& node, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent),
      model_(model),
      node_(node),
      name_(node.Name()),
      description_(node.Description()) {
    // Modes 0 to 3 pick four consecutive captions, so mode 2 gives text 38; a mode of 4 or more
    // falls back to the first.
    SetCaption(Text(kCaptionAddObjective + (model.NodeEditMode < 4 ? model.NodeEditMode : 0)));
    Bind(kName, name_);
    Bind(kDescription, description_);
    TransferToControls();
}

bool NodeTextDialog::CriterionMode() const {
    return model_.NodeEditMode == 1 || model_.NodeEditMode == 3;
}

bool NodeTextDialog::Check() {
    // Null only in mode 1, where the entry is not in the catalogue yet and there is no existing
    // one to name as itself.
    const mca::HierarchyNode* self =
        !CriterionMode() || model_.NodeEditMode == 3 ? &node_ : nullptr;
    const mca::NameProblem problem = CriterionMode() ? mca::CheckCatalogueName(model_, name_, self)
                                                     : mca::CheckObjectiveName(model_, name_, self);
    switch (problem) {
        case mca::NameProblem::kEmpty:
            return Refuse(kName, Text(kTextEnterName), Text(kCaptionError), ui::Icon::Stop);
        case mca::NameProblem::kTaken:
            return Refuse(kName, Text(kTextNameExists), Text(kCaptionError), ui::Icon::Stop);
        case mca::NameProblem::kNone:
            break;
    }
    return true;
}

void NodeTextDialog::Commit() {
    const std::string description = CutCharacters(description_, kMaxDescription);
    if (model_.NodeEditMode == 3) {
        mca::RenameCatalogueEntry(model_, node_, name_, description);
        return;
    }
    node_.SetName(name_);
    node_.SetDescription(description);
}

GoalDialog::GoalDialog(mca::HierarchyNode& goal, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), goal_(goal), description_(goal.Description()) {
    Bind(kName, name_);
    Bind(kDescription, description_);
    TransferToControls();
}

void GoalDialog::Commit() {
    goal_.SetDescription(CutCharacters(description_, NodeTextDialog::kMaxDescription));
}

}  // namespace mca_ui
