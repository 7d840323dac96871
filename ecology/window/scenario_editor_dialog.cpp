/*
 * Edits a scenario definition held in the dialog and saves it as a new scenario. Fields are bound
 * to definition_, while the scroll bars are only a second way to write the fields. OnEdited
 * carries a change from bar to field or from field to bar, and Save creates the named scenario
 * before copying the definition into it.
 */
#include "ecology/window/scenario_editor_dialog.h"

#include <cmath>

#include "ecology/window/save_name_dialogs.h"
#include "ecology/window/window_texts.h"

namespace biobench {

namespace {

struct Coupling {
    int bar;
    int field;
    double perStep;  // field units per scroll position
};

// 0.5 % per step for the economy and the pollution, 0.1 m per 100 years for the sea.
constexpr Coupling kCouplings[] = {
    {ScenarioEditorDialog::kEconomyBar, ScenarioEditorDialog::kEconomy, 0.5},
    {ScenarioEditorDialog::kPollutionBar, ScenarioEditorDialog::kPollution, 0.5},
    {ScenarioEditorDialog::kSeaLevelBar, ScenarioEditorDialog::kSeaLevel, 0.1},
};

}  // namespace

ScenarioEditorDialog::ScenarioEditorDialog(WindowState& state, const ecology::EcoScenario* templ,
                                           SavedHandler onSaved, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent),
      state_(state),
      onSaved_(std::move(onSaved)),
      definition_(ecology::DefinitionOf(templ ? *templ : ecology::EcoScenario())) {
    // The bindings edit definition_ only; the template is read once and never changed.
    Bind(kEconomy, definition_.economyPercent);
    BindRadioGroup({kNegative, kNoTrend, kPositive}, definition_.trend);
    Bind(kPollution, definition_.pollutionPercent);
    Bind(kSeaLevel, definition_.seaLevelRise);
    OnClick(kSave, [this] { (void)Save(); });
    OnClick(kClose, [this] { CloseConfirmed(ui::kResultOk); });
    SetConfirmation(Text(kTextSaveScenarioFirst), Text(kCaptionAddScenario), ui::Icon::None);
    TransferToControls();
    // The bars take their positions from the fields, so the fields must be filled first.
    MoveBarsToFields();
}

void ScenarioEditorDialog::MoveBarsToFields() {
    for (const Coupling& c : kCouplings)
        MoveBarToField(c.bar, c.field, c.perStep);
}

void ScenarioEditorDialog::MoveBarToField(int bar, int field, double perStep) {
    // Rounding matters: 0.3 / 0.1 comes out just under 3, and a plain cast would put the bar at 2.
    // A field without a usable value leaves the bar where it is.
    if (const auto value = FieldValue(field))
        SetScrollPosition(bar, static_cast<int>(std::lround(*value / perStep)));
}

void ScenarioEditorDialog::OnEdited(int id) {
    for (const Coupling& c : kCouplings) {
        if (id == c.bar) {
            // Position 7 of the economy bar, for example, writes 3.5 into its field.
            WriteNumberField(c.field, ScrollPosition(c.bar) * c.perStep);
        } else if (id == c.field) {
            // Typing moves the bar; the field keeps what was typed.
            MoveBarToField(c.bar, c.field, c.perStep);
        }
    }
}

bool ScenarioEditorDialog::Save() {
    SaveScenarioDialog name(state_.definitions, this);
    return SaveAsNew(name, [&] {
        // The values are applied before the handler runs, because the handler may read them from
        // the new scenario.
        ecology::ApplyDefinition(*name.Created(), definition_);
        if (onSaved_)
            onSaved_(*name.Created());
    });
}

}  // namespace biobench
