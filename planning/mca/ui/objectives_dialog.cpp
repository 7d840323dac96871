#include "planning/mca/ui/objectives_dialog.h"

#include <iostream>

#include <QListWidget>
#include <QSignalBlocker>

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
QString Description(const mca::HierarchyNode* n) {
    return n ? QString::fromStdString(n->Description()) : QString();
}
}  // namespace

ObjectivesDialog::ObjectivesDialog(McaContext context, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), context_(context) {
    mca::McaModel& m = context_.model;
    m.OpenObjectivesStep();
    if (auto* list = ControlAs<QListWidget>(kObjectives)) {
        connect(list, &QListWidget::currentRowChanged, this,
                [this](int row) { ObjectiveChosen(row); });
    }
    if (auto* list = ControlAs<QListWidget>(kCriteria)) {
        connect(list, &QListWidget::currentRowChanged, this,
                [this](int row) { CriterionChosen(row); });
    }
    if (auto* list = ControlAs<QListWidget>(kObjectiveCriteria)) {
        connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
            const mca::HierarchyNode* o = Objective();
            hierarchyCriterion_ = o && row >= 0 ? mca::ChildAt(*o, row) : nullptr;
        });
    }
    OnClick(kChangeGoal, [this] { ChangeGoal(); });
    OnClick(kAddObjective, [this] { AddObjective(); });
    OnClick(kDeleteObjective, [this] { DeleteObjective(); });
    OnClick(kChangeObjective, [this] { ChangeObjective(); });
    OnClick(kAddCriterion, [this] { AddCriterion(); });
    OnClick(kDeleteCriterion, [this] { DeleteCriterion(); });
    OnClick(kChangeCriterion, [this] { ChangeCriterion(); });
    OnClick(kPut, [this] { Put(); });
    OnClick(kTakeAway, [this] { TakeAway(); });
    OnClick(kTreeView, [this] {
        TreeViewDialog tree(context_.model, this);
        tree.Run();
    });

    FillObjectives(0);
    // With no objective left the goal stays current: nothing is missing.
    m.CurrentIndex = 0;
    if (mca::HierarchyNode* first = m.Root ? m.Root->FirstChild : nullptr)
        m.CurrentIndex = static_cast<std::int16_t>(m.Nodes.IndexOf(first));
    FillCriteria(0);
    CriterionChosen(0);
    SetControlText(kGoalDescription, Description(m.Root));
    ShowObjective();
}

mca::HierarchyNode* ObjectivesDialog::Objective() const {
    mca::HierarchyNode* n = context_.model.Current();
    return n && n->Level == 2 ? n : nullptr;
}

void ObjectivesDialog::Error(int text) {
    ui::ShowMessage(this, Text(text), Text(kCaptionError), ui::Buttons::Ok, ui::Icon::Stop);
}

void ObjectivesDialog::FillObjectives(int selectRow) {
    QStringList names;
    if (const mca::HierarchyNode* goal = context_.model.Root) {
        for (const mca::HierarchyNode* o = goal->FirstChild; o; o = o->NextSibling)
            names << Name(*o);
    }
    auto* list = ControlAs<QListWidget>(kObjectives);
    const QSignalBlocker block(list);
    SetItems(kObjectives, names);
    SelectIndex(kObjectives, names.isEmpty() ? -1 : std::min(selectRow, int(names.size()) - 1));
}

void ObjectivesDialog::FillCriteria(int selectRow) {
    QStringList names;
    for (const mca::HierarchyNode& e : context_.model.Catalogue.Items())
        names << Name(e);
    auto* list = ControlAs<QListWidget>(kCriteria);
    const QSignalBlocker block(list);
    SetItems(kCriteria, names);
    SelectIndex(kCriteria, names.isEmpty() ? -1 : std::min(selectRow, int(names.size()) - 1));
}

void ObjectivesDialog::ObjectiveChosen(int row) {
    mca::McaModel& m = context_.model;
    mca::HierarchyNode* o = m.Root && row >= 0 ? mca::ChildAt(*m.Root, row) : nullptr;
    if (!o) {
        Error(kTextObjectNotFound);
        return;
    }
    m.CurrentIndex = static_cast<std::int16_t>(m.Nodes.IndexOf(o));
    ShowObjective();
}

void ObjectivesDialog::CriterionChosen(int row) {
    mca::McaModel& m = context_.model;
    m.SelectedCatalogueEntry = m.Catalogue.At(row);
    if (!m.SelectedCatalogueEntry)
        Error(kTextCriterionNotFound);
    SetControlText(kCriterionDescription, Description(m.SelectedCatalogueEntry));
}

void ObjectivesDialog::ShowObjective() {
    const mca::HierarchyNode* o = Objective();
    SetControlText(kObjectiveName, o ? Name(*o) : QString());
    SetControlText(kObjectiveDescription, Description(o));
    QStringList names;
    if (o) {
        for (const mca::HierarchyNode* c = o->FirstChild; c; c = c->NextSibling)
            names << Name(*c);
    }
    auto* list = ControlAs<QListWidget>(kObjectiveCriteria);
    const QSignalBlocker block(list);
    SetItems(kObjectiveCriteria, names);
    SelectIndex(kObjectiveCriteria, names.isEmpty() ? -1 : 0);
    hierarchyCriterion_ = o ? o->FirstChild : nullptr;
}

void ObjectivesDialog::AddObjective() {
    mca::McaModel& m = context_.model;
    m.CurrentIndex = 0;
    m.AddChild(Text(kTextNewObjective).toStdString(), "", Text(kTextNewScenario).toStdString(),
               Text(kTextNewStrategy).toStdString(), mca::kNoCriterion);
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
    mca::McaModel& m = context_.model;
    if (ControlAs<QListWidget>(kObjectives)->count() <= 1) {
        Error(kTextLastItem);
        return;
    }
    if (!Objective())
        return;
    m.DeleteCurrent();
    FillObjectives(0);
    if (mca::HierarchyNode* first = m.Root->FirstChild)
        m.CurrentIndex = static_cast<std::int16_t>(m.Nodes.IndexOf(first));
    ShowObjective();
}

void ObjectivesDialog::AddCriterion() {
    mca::McaModel& m = context_.model;
    std::unique_ptr<mca::HierarchyNode> entry =
        mca::NewCatalogueEntry(Text(kTextNewCriterion).toStdString(), "");
    mca::HierarchyNode* selected = m.SelectedCatalogueEntry;
    m.NodeEditMode = 1;
    m.SelectedCatalogueEntry = entry.get();
    NodeTextDialog dialog(m, *entry, this);
    const bool ok = dialog.Run() == ui::kResultOk;
    m.SelectedCatalogueEntry = selected;
    if (!ok)
        return;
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
    switch (mca::CheckCatalogueDelete(m, *entry)) {
        case mca::DeleteProblem::kLastEntry:
            return Error(kTextLastItem);
        case mca::DeleteProblem::kPredefined:
            return Error(kTextPredefinedCriterion);
        case mca::DeleteProblem::kUsed:
            return Error(kTextUsedCriterion);
        case mca::DeleteProblem::kNone:
            break;
    }
    if (m.SelectedCatalogueEntry == entry)
        m.SelectedCatalogueEntry = nullptr;
    m.Catalogue.Remove(entry);
    FillCriteria(0);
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
    if (!closed_) {
        closed_ = true;
        ui::WaitCursor wait;
        context_.model.CloseObjectivesStep(mca::RoughValuesFrom(context_.objects), &std::cerr);
    }
    ui::AdaptiveDialog::done(result);
}

}  // namespace mca_ui
