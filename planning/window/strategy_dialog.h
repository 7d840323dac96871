// "Strategies" (dialog 1700): a working copy of a strategy with its own measure set,
// edited in four measure dialogs and saved under a new name (dialog 1400) as often as
// the planner likes; the strategy it came from never changes. Closing asks to save
// when a measure dialog ended with OK since the last save.
#pragma once

#include <functional>
#include <string>

#include "common/ui/adaptive_dialog.h"
#include "planning/data/strategy.h"
#include "planning/window/workbench_state.h"

namespace workbench {

class StrategyMap;

class StrategyDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 1700;
    enum ControlId : int {
        kSave = 101,
        kEnvironment = 102,
        kLandUse = 103,
        kPublicWorks = 104,
        kEconomic = 105,
    };

    // `saved` runs with the new name after each save (the list shows and selects it).
    StrategyDialog(WorkbenchState& state, const planning::Strategy& source,
                   QWidget* parent = nullptr,
                   std::function<void(const std::string& name)> saved = nullptr);

    // Saves the working copy under a new name; true when a strategy was added.
    bool Save();
    // The strategy to select afterwards: the last one saved, else the source.
    [[nodiscard]] const std::string& SelectedName() const { return selectedName_; }
    [[nodiscard]] planning::Strategy& WorkingCopy() { return *copy_.strategy; }
    [[nodiscard]] const StrategyMap& Map() const { return *map_; }

  protected:
    bool SaveChanges() override { return Save(); }

  private:
    template <class D>
    void RunMeasureDialog();
    void Refresh();

    WorkbenchState& state_;
    planning::StrategyWorkingCopy copy_;
    std::string selectedName_;
    std::function<void(const std::string&)> saved_;
    StrategyMap* map_;
};

}  // namespace workbench
