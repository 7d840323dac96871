/*
 * Edits the goal, its objectives and the criteria catalogue through lists whose rows are turned
 * back into nodes by position. The model itself carries the selection: CurrentIndex points to the
 * current objective and SelectedCatalogueEntry to the chosen catalogue entry, while the choice in
 * the objective's own list stays in the dialog. The handlers check the selection, change the
 * model, often through a text dialog, and then refill the controls that show it. The constructor
 * opens the step in the model before it fills a list, and done() closes it once.
 */
#include "planning/mca/ui/objectives_dialog.h"

#include <iostream>

#include "common/ui/message_box.h"
#include "common/ui/wait_cursor.h"
#include "planning/mca/catalogue_edits.h"
#include "planning/mca/mca_file_section.h"
#include "planning/mca/ui/mca_texts.h"
#include "planning/mca/ui/node_text_dialogs.h"
#include "planning/mca/ui/tree_view_dialog.h"

namespace mca_ui {

namespace {
QString Name(const mca::HierarchyNode& n) {
    return QString::fromStdString(n.Name());
}
// Takes a pointer where Name takes a reference, so a missing goal, objective or entry simply
// empties the description field.
QString Description(const mca::HierarchyNode* n) {
    return n ? QString::fromStdString(n->Description()) : QString();
}
// Names come out in sibling order, which is what lets a list row serve as a child position in
// ChildAt. A null parent gives an empty list.
QStringList ChildNames(const mca::HierarchyNode* n) {
    QStringList names;
    for (const mca::HierarchyNode* c = n ? n->FirstChild : nullptr; c; c = c->NextSibling)
        names << Name(*c);
    return names;
}
}  // namespace

ObjectivesDialog::ObjectivesDialog(McaContext context, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), context_(context) {
    mca::McaModel& m = context_.model;
    // Comes before the lists are filled, so that they show the tree as the opened step leaves it.
    m.OpenObjectivesStep();
    OnSelected(kObjectives, [this](int row) { ObjectiveChosen(row); });
    OnSelected(kCriteria, [this](int row) { CriterionChosen(row); });
    // A negative row or a missing objective clears the pointer, and TakeAway then does nothing.
    OnSelected(kObjectiveCriteria, [this](int row) {
        const mca::HierarchyNode* o = Objective();
        hierarchyCriterion_ = o && row >= 0 ? mca::ChildAt(*o, row) : nullptr;
    });
    OnClick(kChangeGoal, [this] { ChangeGoal(); });
    OnClick(kAddObjective, [this] { AddObjective(); });
    OnClick(kDeleteObjective, [this] { DeleteObjective(); });
    OnClick(kChangeObjective, [this] { ChangeObjective(); });
    OnClick(kAddCriterion, [this] { AddCriterion(); });
    OnClick(kDeleteCriterion, [this] { DeleteCriterion(); });
    OnClick(kChangeCriterion, [this] { ChangeCriterion(); });
    OnClick(kPut, [this] { Put(); });
    OnClick(kTakeAway, [this] { TakeAway(); });
    // TreeViewDialog restores CurrentIndex in its destructor, so the objective shown here is still
    // the current one afterwards.
    OnClick(kTreeView, [this] {
        TreeViewDialog tree(context_.model, this);
        tree.Run();
    });

    FillObjectives(0);
    // With no objective left the goal stays current: nothing is missing.
    mca::MakeFirstObjectiveCurrent(m);
    FillCriteria(0);
    CriterionChosen(0);
    SetControlText(kGoalDescription, Description(m.Root));
    ShowObjective();
}

// The level decides: if the current node is a criterion (level 3), the result is nullptr too.
mca::HierarchyNode* ObjectivesDialog::Objective() const {
    mca::HierarchyNode* n = context_.model.Current();
    return n && n->Level == 2 ? n : nullptr;
}

void ObjectivesDialog::Error(int text) {
    ui::ShowMessage(this, Text(text), Text(kCaptionError), ui::Buttons::Ok, ui::Icon::Stop);
}

// Rebuilds the list only. Callers go on to ShowObjective, which brings the name, description and
// criteria list into step.
void ObjectivesDialog::FillObjectives(int selectRow) {
    ShowItems(kObjectives, ChildNames(context_.model.Root), selectRow);
}

void ObjectivesDialog::FillCriteria(int selectRow) {
    QStringList names;
    for (const mca::HierarchyNode& e : context_.model.Catalogue.Items())
        names << Name(e);
    ShowItems(kCriteria, names, selectRow);
}

void ObjectivesDialog::ObjectiveChosen(int row) {
    mca::McaModel& m = context_.model;
    mca::HierarchyNode* o = m.Root && row >= 0 ? mca::ChildAt(*m.Root, row) : nullptr;
    // On a failed lookup the previous objective stays current and its fields stay as they are.
    if (!o) {
        Error(kTextObjectNotFound);
        return;
    }
    // A row is not an index into Nodes, which holds criteria too, so the index of the node found
    // is stored instead.
    m.CurrentIndex = static_cast<std::int16_t>(m.Nodes.IndexOf(o));
    ShowObjective();
}

void ObjectivesDialog::CriterionChosen(int row) {
    mca::McaModel& m = context_.model;
    // A row without an entry stores nullptr, which empties the description and makes Put do
    // nothing.
    m.SelectedCatalogueEntry = m.Catalogue.At(row);
    if (!m.SelectedCatalogueEntry)
        Error(kTextCriterionNotFound);
    SetControlText(kCriterionDescription, Description(m.SelectedCatalogueEntry));
}

void ObjectivesDialog::ShowObjective() {
    const mca::HierarchyNode* o = Objective();
    SetControlText(kObjectiveName, o ? Name(*o) : QString());
    SetControlText(kObjectiveDescription, Description(o));
    ShowItems(kObjectiveCriteria, ChildNames(o), 0);
    // Matches the row 0 just selected; an objective without criteria gives nullptr.
    hierarchyCriterion_ = o ? o->FirstChild : nullptr;
}

void ObjectivesDialog::AddObjective() {
    mca::McaModel& m = context_.model;
    // The goal is made current first because the new node goes under the current one; otherwise it
    // would not become an objective.
    m.CurrentIndex = 0;
    m.AddChild(Text(kTextNewObjective).toStdString(), "", Text(kTextNewScenario).toStdString(),
               Text(kTextNewStrategy).toStdString(), mca::kNoCriterion);
    // The mode is set before each text dialog opens: 0 adds an objective, 1 adds a criterion, 2
    // changes an objective and 3 changes a criterion.
    m.NodeEditMode = 0;
    mca::HierarchyNode& added = *m.Current();
    NodeTextDialog dialog(m, added, this);
    if (dialog.Run() == ui::kResultOk)
        FillObjectives(mca::ChildPosition(added));
    // On Cancel the list stays as it was; the new objective is current all the same.
    ShowObjective();
}

void ObjectivesDialog::ChangeObjective() {
    mca::McaModel& m = context_.model;
    mca::HierarchyNode* o = Objective();
    if (!o)
        return;
    m.NodeEditMode = 2;
    NodeTextDialog dialog(m, *o, this);
    if (dialog.Run() == ui::kResultOk)
        FillObjectives(mca::ChildPosition(*o));
    ShowObjective();
}

void ObjectivesDialog::DeleteObjective() {
    // With no objective current there are none: the last one is never deleted.
    mca::HierarchyNode* o = Objective();
    if (!o || !mca::DeleteObjective(context_.model, *o))
        return Error(kTextLastItem);
    FillObjectives(0);
    // Also renews hierarchyCriterion_, which may still point to a criterion of the deleted
    // objective.
    ShowObjective();
}

void ObjectivesDialog::AddCriterion() {
    mca::McaModel& m = context_.model;
    // The new entry stays outside the catalogue while its texts are edited, so Cancel just lets
    // the unique_ptr free it.
    std::unique_ptr<mca::HierarchyNode> entry =
        mca::NewCatalogueEntry(Text(kTextNewCriterion).toStdString(), "");
    mca::HierarchyNode* selected = m.SelectedCatalogueEntry;
    m.NodeEditMode = 1;
    m.SelectedCatalogueEntry = entry.get();
    NodeTextDialog dialog(m, *entry, this);
    const bool ok = dialog.Run() == ui::kResultOk;
    // Restored before the early return: after Cancel the model would otherwise keep a pointer to
    // the freed entry.
    m.SelectedCatalogueEntry = selected;
    if (!ok)
        return;
    // A null result means nothing was added, and the list and selection stay as they were.
    if (mca::HierarchyNode* added = mca::AddCatalogueEntry(m, entry)) {
        FillCriteria(m.Catalogue.IndexOf(added));
        CriterionChosen(m.Catalogue.IndexOf(added));
    }
}

void ObjectivesDialog::ChangeCriterion() {
    mca::McaModel& m = context_.model;
    mca::HierarchyNode* entry = m.Catalogue.At(SelectedIndex(kCriteria));
    if (!entry)
        return;
    m.NodeEditMode = 3;
    m.SelectedCatalogueEntry = entry;
    NodeTextDialog dialog(m, *entry, this);
    if (dialog.Run() != ui::kResultOk)
        return;
    FillCriteria(m.Catalogue.IndexOf(entry));
    CriterionChosen(m.Catalogue.IndexOf(entry));
}

void ObjectivesDialog::DeleteCriterion() {
    mca::McaModel& m = context_.model;
    const mca::HierarchyNode* entry = m.Catalogue.At(SelectedIndex(kCriteria));
    if (!entry)
        return;
    // Each refusal shows its own message and leaves the lists alone; only kNone goes on to the
    // refill.
    switch (mca::DeleteCatalogueEntry(m, *entry)) {
        case mca::DeleteProblem::kLastEntry:
            return Error(kTextLastItem);
        case mca::DeleteProblem::kPredefined:
            return Error(kTextPredefinedCriterion);
        case mca::DeleteProblem::kUsed:
            return Error(kTextUsedCriterion);
        case mca::DeleteProblem::kNone:
            break;
    }
    FillCriteria(0);
    // Replaces SelectedCatalogueEntry, which may have pointed to the deleted entry. Row 0 exists
    // because the last entry is refused above.
    CriterionChosen(0);
}

void ObjectivesDialog::Put() {
    mca::McaModel& m = context_.model;
    mca::HierarchyNode* o = Objective();
    if (!o || !m.SelectedCatalogueEntry)
        return;
    if (!mca::PutUnderObjective(m, *o, *m.SelectedCatalogueEntry)) {
        Error(kTextCriterionInHierarchy);
        return;
    }
    ShowObjective();
}

void ObjectivesDialog::TakeAway() {
    mca::HierarchyNode* o = Objective();
    if (!o || !hierarchyCriterion_)
        return;
    // hierarchyCriterion_ must not be used after this call until ShowObjective has set it again.
    mca::RemoveFromObjective(context_.model, *hierarchyCriterion_);
    ShowObjective();
}

void ObjectivesDialog::ChangeGoal() {
    mca::HierarchyNode* goal = context_.model.Root;
    if (!goal)
        return;
    GoalDialog dialog(*goal, this);
    if (dialog.Run() == ui::kResultOk)
        SetControlText(kGoalDescription, Description(goal));
}

void ObjectivesDialog::done(int result) {
    // The flag is set before the step is closed, so a repeated or nested call goes straight to the
    // base class. The step closes before the base class ends the dialog, so the caller finds the
    // model finished.
    if (!closed_) {
        closed_ = true;
        ui::WhileWaiting([this] {
            context_.model.CloseObjectivesStep(mca::RoughValuesFrom(context_.objects), &std::cerr);
        });
    }
    ui::AdaptiveDialog::done(result);
}

}  // namespace mca_ui
