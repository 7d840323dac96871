// Step 3 (dialog 1600): the strategies in a list sorted without regard to letter case,
// the selected one's description and measures on the map; deriving a new strategy
// from the selected one (dialog 1700) and removing unprotected ones with their cases.
#pragma once

#include <string>

#include "common/ui/adaptive_dialog.h"
#include "planning/window/workbench_state.h"

namespace workbench {

class StrategyMap;

class StrategyListDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 1600;
    enum ControlId : int {
        kList = 101,
        kDescription = 102,
        kDefineHidden = 103,
        kEdit = 104,
        kRemove = 105,
    };

    explicit StrategyListDialog(WorkbenchState& state, QWidget* parent = nullptr);

    // Fills the list from the collection and selects the entry of `name` (entry 0 when
    // it is not listed).
    void Fill(const std::string& name = {});
    // The strategy of the selected entry, found by its text; null when none.
    [[nodiscard]] const planning::Strategy* Selected() const;
    [[nodiscard]] const StrategyMap& Map() const { return *map_; }

  private:
    void SelectionChanged();
    void EditSelected();
    void RemoveSelected();

    WorkbenchState& state_;
    StrategyMap* map_;
};

}  // namespace workbench
