// "Specification of scenarios - Scenario variables" (dialog 400): a new scenario from
// a template's values. Each value has a scroll bar coupled to its field both ways; the
// fields are what is saved. Every save creates another scenario under a new name
// (dialog 1700) and reports it to the caller, which appends it to its table.
#pragma once

#include <functional>

#include "common/ui/adaptive_dialog.h"
#include "ecology/model/object_definitions.h"
#include "ecology/window/window_state.h"

namespace biobench {

class ScenarioEditorDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 400;
    enum ControlId : int {
        kEconomyBar = 105,
        kEconomy = 106,
        kNegative = 107,
        kNoTrend = 109,
        kPositive = 111,
        kPollutionBar = 113,
        kSeaLevelBar = 114,
        kPollution = 115,
        kSeaLevel = 116,
        kSave = 117,
        kClose = 1,
    };

    using SavedHandler = std::function<void(const ecology::EcoScenario&)>;

    // `templ` null: the values of a new scenario.
    ScenarioEditorDialog(WindowState& state, const ecology::EcoScenario* templ,
                         SavedHandler onSaved, QWidget* parent = nullptr);

    // Saves under a new name; true when a scenario was created.
    bool Save();

  protected:
    bool SaveChanges() override { return Save(); }
    void OnEdited(int id) override;

  private:
    void MoveBarsToFields();
    // The bar at the field's value, when the field holds one its rules accept.
    void MoveBarToField(int bar, int field, double perStep);

    WindowState& state_;
    SavedHandler onSaved_;
    ecology::ScenarioDefinition definition_;
};

}  // namespace biobench
