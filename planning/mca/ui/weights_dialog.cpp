#include "planning/mca/ui/weights_dialog.h"

#include <QSignalBlocker>

#include "common/ui/data_table.h"
#include "common/ui/help_text_dialog.h"
#include "common/ui/message_box.h"
#include "planning/mca/catalogue_edits.h"
#include "planning/mca/ranking.h"
#include "planning/mca/ui/mca_texts.h"
#include "planning/mca/ui/tree_view_dialog.h"

namespace mca_ui {

WeightsDialog::WeightsDialog(McaContext context, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), context_(context) {
    objective_ = context_.model.Root ? context_.model.Root->FirstChild : nullptr;
    for (const Group g : {kObjectiveGroup, kCriteriaGroup, kClassGroup}) {
        ui::DataTable* grid = GridOf(g);
        if (!grid)
            continue;
        connect(grid, &ui::DataTable::CellEdited, this, [this, g] { modified_[g] = true; });
        connect(grid, &ui::DataTable::PositionChanged, this, [this, g](int row, int column) {
            if (filling_)
                return;
            if (g == kObjectiveGroup) {
                ObjectiveMoved(row, column);
            } else {
                Moved(g, row, column);
            }
        });
    }
    OnClick(kSave, [this] {
        if (SaveModified()) {
            FillObjectives();
            FillCriteria();
            FillClasses();
        }
    });
    OnClick(kHelp, [this] { ui::ShowHelpText(this, kHelpTextDialog, kStep4HelpText); });
    OnClick(kTreeView, [this] {
        TreeViewDialog tree(context_.model, this);
        tree.Run();
    });
    FillObjectives();
    FillCriteria();
    FillClasses();
    for (const Group g : {kObjectiveGroup, kCriteriaGroup, kClassGroup})
        Moved(g, 0, 1);
}

ui::DataTable* WeightsDialog::GridOf(Group g) const {
    return Grid(g == kObjectiveGroup ? kObjectives : g == kCriteriaGroup ? kCriteria : kClasses);
}

namespace {
void FillChildren(ui::DataTable& grid, const mca::HierarchyNode* parent) {
    grid.ClearRows();
    if (!parent)
        return;
    for (const mca::HierarchyNode* c = parent->FirstChild; c; c = c->NextSibling)
        grid.AppendRow({c->Name(), c->LocalWeight});
}

// The grid's current cell after a refill: where it was, within the rows.
void KeepPosition(ui::DataTable& grid, int row, int column) {
    if (grid.RowCount() == 0)
        return;
    grid.SetPosition(column < 0 ? 1 : column, std::clamp(row, 0, grid.RowCount() - 1));
}
}  // namespace

void WeightsDialog::FillObjectives() {
    ui::DataTable* grid = GridOf(kObjectiveGroup);
    filling_ = true;
    const Mark m = marks_[kObjectiveGroup];
    FillChildren(*grid, context_.model.Root);
    KeepPosition(*grid, m.row, m.column);
    filling_ = false;
    if (m.row >= 0)
        Moved(kObjectiveGroup, grid->CurrentRow(), grid->CurrentColumn());
}

void WeightsDialog::FillCriteria() {
    ui::DataTable* grid = GridOf(kCriteriaGroup);
    filling_ = true;
    const Mark m = marks_[kCriteriaGroup];
    FillChildren(*grid, objective_);
    KeepPosition(*grid, m.row, m.column);
    filling_ = false;
    if (m.row >= 0)
        Moved(kCriteriaGroup, grid->CurrentRow(), grid->CurrentColumn());
}

void WeightsDialog::FillClasses() {
    ui::DataTable* grid = GridOf(kClassGroup);
    filling_ = true;
    const Mark m = marks_[kClassGroup];
    grid->ClearRows();
    for (int k = 0; k < 5; ++k)
        grid->AppendRow({ClassLabel(k).toStdString(), context_.model.Weights[k + 1]});
    KeepPosition(*grid, m.row, m.column);
    filling_ = false;
    if (m.row >= 0)
        Moved(kClassGroup, grid->CurrentRow(), grid->CurrentColumn());
}

void WeightsDialog::Moved(Group g, int row, int column) {
    ui::DataTable* grid = GridOf(g);
    if (row < 0 || row >= grid->RowCount())
        return;
    marks_[g] = {row, column};
    if (grid->CurrentRow() != row || grid->CurrentColumn() != column) {
        filling_ = true;
        grid->SetPosition(column, row);
        filling_ = false;
    }
    grid->MarkCell(row, column, kMarkStep4);
    if (g == kCriteriaGroup)
        criterion_ = objective_ ? mca::ChildAt(*objective_, row) : nullptr;
    ShowDescriptions();
}

void WeightsDialog::ObjectiveMoved(int row, int column) {
    if (modified_[kCriteriaGroup]) {
        if (ui::ShowMessage(this, Text(kTextSaveCriterionWeights), Text(kCaptionWarning),
                            ui::Buttons::YesNo, ui::Icon::Stop) == ui::Answer::Yes) {
            (void)SaveGroup(kCriteriaGroup);
        }
        // Saved, refused or declined: the entries of the old objective are gone.
        modified_[kCriteriaGroup] = false;
    }
    mca::HierarchyNode* goal = context_.model.Root;
    objective_ = goal ? mca::ChildAt(*goal, row) : nullptr;
    Moved(kObjectiveGroup, row, column);
    marks_[kCriteriaGroup] = {0, 1};
    FillCriteria();
}

bool WeightsDialog::SaveGroup(Group g) {
    ui::DataTable* grid = GridOf(g);
    (void)grid->CommitEdit();
    std::vector<double> entered;
    for (int r = 0; r < grid->RowCount(); ++r)
        entered.push_back(grid->CellNumber(r, 1));
    bool stored = false;
    mca::McaModel& m = context_.model;
    if (g == kClassGroup) {
        std::array<double, 5> five{};
        std::copy_n(entered.begin(), std::min<std::size_t>(5, entered.size()), five.begin());
        if (const auto weights = mca::NormalisedClassWeights(five)) {
            m.Weights = *weights;
            stored = true;
        }
    } else {
        mca::HierarchyNode* n = g == kObjectiveGroup ? m.Root : objective_;
        stored = n && mca::SetChildWeights(m, *n, entered);
    }
    if (!stored) {
        ui::ShowMessage(this, Text(kTextWeightsRefused), Text(kCaptionError), ui::Buttons::Ok,
                        ui::Icon::Stop);
        grid->setFocus();
        return false;
    }
    modified_[g] = false;
    return true;
}

bool WeightsDialog::SaveModified() {
    for (const Group g : {kObjectiveGroup, kCriteriaGroup, kClassGroup}) {
        if (modified_[g] && !SaveGroup(g))
            return false;
    }
    return true;
}

void WeightsDialog::ShowDescriptions() {
    SetControlText(kObjectiveDescription,
                   objective_ ? QString::fromStdString(objective_->Description()) : QString());
    SetControlText(kCriterionDescription,
                   criterion_ ? QString::fromStdString(criterion_->Description()) : QString());
}

void WeightsDialog::OnOk() {
    for (const Group g : {kObjectiveGroup, kCriteriaGroup, kClassGroup})
        (void)GridOf(g)->CommitEdit();
    const bool modified =
        modified_[kObjectiveGroup] || modified_[kCriteriaGroup] || modified_[kClassGroup];
    if (modified && ui::ShowMessage(this, Text(kTextSaveQuestion), Text(kCaptionWarning),
                                    ui::Buttons::YesNo, ui::Icon::Stop) == ui::Answer::Yes) {
        if (!SaveModified())
            return;
    }
    CloseWith(ui::kResultOk);
}

}  // namespace mca_ui
