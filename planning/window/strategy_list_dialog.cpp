/*
 * Keeps a sorted list of strategies in step with the collection, along with the description and
 * map of the selected entry. Filling, editing and removing all end in SelectionChanged, which
 * looks the strategy up again by the entry's text, so no pointer to a strategy is kept between
 * events.
 */
#include "planning/window/strategy_list_dialog.h"

#include <QListWidget>

#include <algorithm>
#include <vector>

#include "common/ui/confirmed_removal.h"
#include "planning/window/strategy_dialog.h"
#include "planning/window/strategy_map.h"
#include "planning/window/workbench_texts.h"

namespace workbench {

StrategyListDialog::StrategyListDialog(WorkbenchState& state, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent),
      state_(state),
      map_(new StrategyMap(Control(StrategyMap::kAreaId))) {
    // The hidden button keeps the same action as the Edit button.
    ShowControl(kDefineHidden, false);
    OnSelected(kList, [this](int) { SelectionChanged(); });
    OnClick(kEdit, [this] { EditSelected(); });
    OnClick(kDefineHidden, [this] { EditSelected(); });
    OnClick(kRemove, [this] { RemoveSelected(); });
    OnClick(1, [this] { CloseWith(ui::kResultOk); });
    Fill();
}

void StrategyListDialog::Fill(const std::string& name) {
    std::vector<std::string> names;
    for (const planning::Strategy& s : state_.objects.Strategies().Items())
        names.push_back(s.Name());
    // The list's order: letter case does not count.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return core::CompareNames(a, b) < 0;
    });
    QStringList items;
    int selected = 0;
    for (const std::string& n : names) {
        // Tested before the append, when the item count equals the index this name will get: for
        // Alpha, beta, Gamma and the name "BETA", one item is present at beta, so selected becomes
        // 1. An unknown or empty name leaves entry 0.
        if (!name.empty() && core::SameName(n, name))
            selected = static_cast<int>(items.size());
        items << QString::fromStdString(n);
    }
    SetItems(kList, items);
    SelectIndex(kList, items.isEmpty() ? -1 : selected);
    // Called directly so that description and map are refreshed even if the selected index is the
    // same as before.
    SelectionChanged();
}

const planning::Strategy* StrategyListDialog::Selected() const {
    const auto* list = ControlAs<QListWidget>(kList);
    const QListWidgetItem* item = list ? list->currentItem() : nullptr;
    return item ? state_.objects.FindStrategy(item->text().toStdString()) : nullptr;
}

void StrategyListDialog::SelectionChanged() {
    const planning::Strategy* s = Selected();
    SetControlText(kDescription, s ? QString::fromStdString(s->Description()) : QString());
    map_->Show(s);
}

void StrategyListDialog::EditSelected() {
    const planning::Strategy* s = Selected();
    if (!s)
        return;
    // The callback refills the list behind the open dialog after each save. The source is copied
    // in the dialog's constructor, so `s` is not used beyond that.
    StrategyDialog dialog(state_, *s, this, [this](const std::string& name) { Fill(name); });
    dialog.Run();
    // The dialog's last saved strategy is the selected one now.
    Fill(dialog.SelectedName());
}

void StrategyListDialog::RemoveSelected() {
    const planning::Strategy* s = Selected();
    if (!s)
        return;
    // Name and row are taken before the removal: the strategy is gone afterwards, and Fill moves
    // the selection to entry 0.
    const std::string name = s->Name();
    const int row = SelectedIndex(kList);
    // One operation: the strategy's cases go first; its measure set stays.
    if (!ui::ConfirmRemoval(
            this,
            RemovalTextsOf(kCaptionRemoveStrategy, kTextPredefinedStrategy, kTextRemoveStrategy,
                           kTextStrategyInUse),
            {name, s->Predefined(), state_.objects.FirstCaseWithStrategy(name) != nullptr},
            [&] { return state_.objects.RemoveStrategy(name); }))
        return;
    Fill();
    // The list has one entry per strategy, so the collection's count after the removal is also the
    // list's length.
    SelectIndex(kList, ui::IndexAfterRemoval(row, state_.objects.Strategies().Count()));
    SelectionChanged();
}

}  // namespace workbench
