/*
 * Edits three sets of weights on grid pages whose entries stay out of the model until StoreGrid
 * accepts them. The current objective decides which children the criteria page lists and where its
 * entries are stored, so it must be set before that page is filled, and the old entries must be
 * saved before it changes. The current criterion only feeds its description text.
 */
#include "planning/mca/ui/weights_dialog.h"

#include "common/ui/data_table.h"
#include "common/ui/help_text_dialog.h"
#include "common/ui/message_box.h"
#include "planning/mca/catalogue_edits.h"
#include "planning/mca/ranking.h"
#include "planning/mca/ui/mca_texts.h"
#include "planning/mca/ui/tree_view_dialog.h"

namespace mca_ui {

WeightsDialog::WeightsDialog(McaContext context, QWidget* parent)
    : ui::GridPagesDialog(kDialogId, {kObjectives, kCriteria, kClasses}, parent),
      context_(context) {
    // Set before the first fill. It stays null without a goal or objectives, and the criteria page
    // is then empty.
    objective_ = context_.model.Root ? context_.model.Root->FirstChild : nullptr;
    SetSaveQuestion(Text(kTextSaveQuestion), Text(kCaptionWarning), ui::Icon::Stop);
    OnClick(kSave, [this] {
        if (SaveModifiedPages())
            FillPages();
    });
    OnClick(kHelp, [this] { ui::ShowHelpText(this, kHelpTextDialog, kStep4HelpText); });
    OnClick(kTreeView, [this] {
        TreeViewDialog tree(context_.model, this);
        tree.Run();
    });
    FillPages();
    for (const int page : {kObjectivePage, kCriteriaPage, kClassPage})
        MoveTo(page, 0, 1);
}

void WeightsDialog::FillGrid(int page, ui::DataTable& grid) {
    grid.ClearRows();
    if (page == kClassPage) {
        // The model keeps the class weights from index 1: row 0 shows Weights[1] and row 4 shows
        // Weights[5].
        for (int k = 0; k < 5; ++k)
            grid.AppendRow({ClassLabel(k).toStdString(), context_.model.Weights[k + 1]});
        return;
    }
    const mca::HierarchyNode* parent = page == kObjectivePage ? context_.model.Root : objective_;
    for (const mca::HierarchyNode* c = parent ? parent->FirstChild : nullptr; c; c = c->NextSibling)
        grid.AppendRow({c->Name(), c->LocalWeight});
}

bool WeightsDialog::StoreGrid(int page, ui::DataTable& grid) {
    (void)grid.CommitEdit();
    // The open cell editor is committed by now, so a number still being typed counts as well.
    std::vector<double> entered;
    for (int r = 0; r < grid.RowCount(); ++r)
        entered.push_back(grid.CellNumber(r, 1));
    bool stored = false;
    mca::McaModel& m = context_.model;
    if (page == kClassPage) {
        // Always hands over five values: missing rows count as 0 and surplus rows are ignored.
        std::array<double, 5> five{};
        std::copy_n(entered.begin(), std::min<std::size_t>(5, entered.size()), five.begin());
        if (const auto weights = mca::NormalisedClassWeights(five)) {
            m.Weights = *weights;
            stored = true;
        }
    } else {
        mca::HierarchyNode* n = page == kObjectivePage ? m.Root : objective_;
        // Without a parent node there is nothing to store into, and this is reported like refused
        // weights.
        stored = n && mca::SetChildWeights(m, *n, entered);
    }
    if (!stored) {
        ui::ShowMessage(this, Text(kTextWeightsRefused), Text(kCaptionError), ui::Buttons::Ok,
                        ui::Icon::Stop);
        grid.setFocus();
    }
    return stored;
}

void WeightsDialog::ShowPosition(int page, int row, int column) {
    PageGrid(page).MarkCell(row, column, kMarkStep4);
    // Only a move on the criteria page changes the criterion; moves on the other pages just
    // refresh the texts.
    if (page == kCriteriaPage)
        criterion_ = objective_ ? mca::ChildAt(*objective_, row) : nullptr;
    ShowDescriptions();
}

void WeightsDialog::UserMoved(int page, int row, int column) {
    if (page != kObjectivePage) {
        MoveTo(page, row, column);
        return;
    }
    // Saved, refused or declined: the entries of the old objective go with the refill.
    if (PageModified(kCriteriaPage) &&
        ui::ShowMessage(this, Text(kTextSaveCriterionWeights), Text(kCaptionWarning),
                        ui::Buttons::YesNo, ui::Icon::Stop) == ui::Answer::Yes)
        (void)SavePage(kCriteriaPage);
    // The objective changes only after the question above, because saving the criteria writes to
    // the children of the objective held at that moment. The criteria position goes back to the
    // first weight, as the old row may not exist under the new objective.
    mca::HierarchyNode* goal = context_.model.Root;
    objective_ = goal ? mca::ChildAt(*goal, row) : nullptr;
    MoveTo(kObjectivePage, row, column);
    KeepPosition(kCriteriaPage, 0, 1);
    FillPage(kCriteriaPage);
}

void WeightsDialog::ShowDescriptions() {
    SetControlText(kObjectiveDescription,
                   objective_ ? QString::fromStdString(objective_->Description()) : QString());
    SetControlText(kCriterionDescription,
                   criterion_ ? QString::fromStdString(criterion_->Description()) : QString());
}

}  // namespace mca_ui
