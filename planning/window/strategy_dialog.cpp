/*
 * Edits a private copy of a strategy through the measure dialogs and saves it under new names.
 * Each measure dialog changes the copy in place and has the map redrawn; each save moves the
 * selected name on and replaces the copy, so later edits do not reach the strategy just saved.
 */
#include "planning/window/strategy_dialog.h"

#include "planning/window/economic_measures_dialog.h"
#include "planning/window/environment_dialog.h"
#include "planning/window/land_use_dialog.h"
#include "planning/window/public_works_dialog.h"
#include "planning/window/save_strategy_dialog.h"
#include "planning/window/strategy_map.h"
#include "planning/window/workbench_texts.h"

namespace workbench {

StrategyDialog::StrategyDialog(WorkbenchState& state, const planning::Strategy& source,
                               QWidget* parent, std::function<void(const std::string&)> saved)
    : ui::AdaptiveDialog(kDialogId, parent),
      state_(state),
      copy_(planning::Strategy::CreateCopy(source)),
      selectedName_(source.Name()),
      saved_(std::move(saved)),
      map_(new StrategyMap(Control(StrategyMap::kAreaId))) {
    OnClick(kEnvironment, [this] { RunMeasureDialog<EnvironmentDialog>(); });
    OnClick(kLandUse, [this] { RunMeasureDialog<LandUseDialog>(); });
    OnClick(kPublicWorks, [this] { RunMeasureDialog<PublicWorksDialog>(); });
    OnClick(kEconomic, [this] { RunMeasureDialog<EconomicMeasuresDialog>(); });
    OnClick(kSave, [this] { (void)Save(); });
    // Closes by way of the confirmation set below, so unsaved changes are asked about first.
    OnClick(1, [this] { CloseConfirmed(ui::kResultOk); });
    SetConfirmation(Text(kTextSaveStrategyFirst), Text(kCaptionStrategy));
    Refresh();
}

void StrategyDialog::Refresh() {
    SetCaption(Text(kTextStrategyCaption).arg(QString::fromStdString(copy_.strategy->Name())));
    map_->Show(copy_.strategy.get());
}

template <class D>
void StrategyDialog::RunMeasureDialog() {
    // The callback lets the map follow changes while the measure dialog is still open; only ending
    // it with OK marks the copy as modified.
    D dialog(
        *copy_.strategy, [this] { map_->Show(copy_.strategy.get()); }, this);
    if (dialog.Run() == ui::kResultOk)
        MarkModified();
}

bool StrategyDialog::Save() {
    SaveStrategyDialog name(state_.objects, copy_, this);
    return SaveAsNew(name, [&] {
        // The saved strategy is the selected one; editing goes on in a fresh copy of it.
        selectedName_ = name.Saved()->Name();
        // Refresh must come after this, or caption and map would still show the old copy.
        copy_ = planning::Strategy::CreateCopy(*name.Saved());
        Refresh();
        // Calling an empty std::function throws, and the callback is optional.
        if (saved_)
            saved_(selectedName_);
    });
}

}  // namespace workbench
