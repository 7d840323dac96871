/*
 * Shows one strategy at a time for editing and saves the edited measures as a new strategy. Show
 * loads the selected strategy into definition_ and from there into the bound controls; edits then
 * reach OnEdited, which refreshes the markers and the caption. Save adds a strategy and its list
 * entry, and Remove takes both away. List entries are matched to strategies by name, because the
 * list order is independent of the model's. The shown strategy, the list selection and the
 * modified state must stay in step, which is why the order of steps in these methods matters.
 */
#include "ecology/window/strategy_dialog.h"

#include <QListWidget>

#include "common/ui/confirmed_removal.h"
#include "common/ui/optional_choice.h"
#include "ecology/window/save_name_dialogs.h"
#include "ecology/window/window_texts.h"

namespace biobench {

namespace {

// An optional radio group reports kNoChoice when no button is set, so the option None must have
// the same number for the response to be bound directly.
static_assert(static_cast<int>(ecology::ResponseOption::None) == ui::kNoChoice);
using D = StrategyDialog;

// A check box and the markers it shows when checked and when not.
struct CheckMarkers {
    int check;
    std::vector<int> on;
    std::vector<int> off;
};

// A measure with old markers swaps two pictures: ticking the fishing reallocation shows both fish
// markers and hides both old ones, and clearing it does the reverse. An empty list means nothing
// takes the marker's place.
const CheckMarkers kCheckMarkers[] = {
    {D::kMarinePark, {D::kMarineParkMarker}, {}},
    {D::kFishingSeason, {D::kPermitMarker}, {}},
    {D::kReallocateFishing,
     {D::kFishMarkerA, D::kFishMarkerB},
     {D::kFishOldMarkerA, D::kFishOldMarkerB}},
    {D::kShipRoute, {D::kRouteMarker}, {D::kRouteOldMarker}},
    {D::kSurveillance, {D::kSurveillanceMarker}, {}},
    {D::kAntiFouling, {D::kAntiFoulingMarker}, {}},
    {D::kHarbourSanitation, {D::kHarbourMarker}, {}},
    {D::kBilgewater, {D::kBilgewaterMarker}, {}},
    {D::kReallocateSand,
     {D::kSandMarkerA, D::kSandMarkerB},
     {D::kSandOldMarkerA, D::kSandOldMarkerB}},
};

// A percentage field and its marker, shown while the value is above 0.
const std::pair<int, int> kFieldMarkers[] = {
    {D::kSandIncrease, D::kSandIncreaseMarker},
    {D::kDischarge, D::kDischargeMarker},
    {D::kTourism, D::kTourismMarker},
};

// The responses in the order of their options (Retreat, Accommodate, Protect), with
// their markers; none need be chosen.
const std::pair<int, int> kResponses[] = {
    {D::kRetreat, D::kRetreatMarker},
    {D::kAccommodate, D::kAccommodateMarker},
    {D::kProtect, D::kProtectMarker},
};

}  // namespace

StrategyDialog::StrategyDialog(WindowState& state, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), state_(state) {
    Bind(kMarinePark, definition_.marinePark);
    Bind(kFishingSeason, definition_.fishingSeason);
    Bind(kFishingDays, definition_.fishingDays);
    Bind(kReallocateFishing, definition_.reallocateFishingGrounds);
    Bind(kShipRoute, definition_.changeShipRoute);
    Bind(kSurveillance, definition_.increasedSurveillance);
    Bind(kAntiFouling, definition_.antiFouling);
    Bind(kHarbourSanitation, definition_.harbourSanitation);
    Bind(kBilgewater, definition_.bilgewaterCollection);
    Bind(kReallocateSand, definition_.reallocateSandExtraction);
    Bind(kSandIncrease, definition_.sandIncreasePercent);
    Bind(kDischarge, definition_.dischargeReductionPercent);
    Bind(kTourism, definition_.tourismIncreasePercent);
    // The position of a button in this list decides the option stored, so the order must stay that
    // of the enumeration.
    BindOptionalRadioGroup({kRetreat, kAccommodate, kProtect}, definition_.response);

    for (const CheckMarkers& c : kCheckMarkers) {
        // The fishing season is left out because its own handler below must also write the days
        // field.
        if (c.check != kFishingSeason)
            OnClick(c.check, [this] { OnEdited(0); });
    }
    OnClick(kFishingSeason, [this] {
        // The days are set to fit the new tick before the field is shown or hidden. The closing
        // OnEdited(0) names no field, so it refreshes markers and caption without deriving the
        // tick from the days again.
        WriteNumberField(kFishingDays, ecology::FishingDaysWhenTicked(IsChecked(kFishingSeason)));
        ShowFishingField(IsChecked(kFishingSeason));
        OnEdited(0);
    });
    for (const auto& [radio, marker] : kResponses)
        OnClick(radio, [this] { OnEdited(0); });
    OnClick(kSave, [this] { (void)Save(); });
    OnClick(kRemove, [this] { Remove(); });
    OnClick(1, [this] { CloseConfirmed(ui::kResultOk); });
    SetConfirmation(Text(kTextSaveStrategyFirst), Text(kCaptionWarning));

    for (const int marker :
         {kFishOldMarkerA, kFishOldMarkerB, kSandOldMarkerA, kSandOldMarkerB, kRouteOldMarker})
        ShowControl(marker, true);
    QStringList names;
    for (const ecology::EcoStrategy& s : state_.definitions.Strategies().Items())
        names.append(QString::fromStdString(s.Name()));
    // Sorted without regard to case only when the dialog opens; strategies saved later go to the
    // end.
    names.sort(Qt::CaseInsensitive);
    SetItems(kList, names);
    if (auto* list = ControlAs<QListWidget>(kList)) {
        // Cancel or a refused save keeps the strategy shown, its entry and its edits.
        list_ = std::make_unique<ui::EditorList>(
            *list, [this] { return CanClose(); }, [this](int) { Show(); });
        // An empty list is given -1, no selection, instead of a row that does not exist.
        list_->Select(names.isEmpty() ? -1 : 0);
    }
    // Called outright, so the controls are filled even when there is no list entry to select.
    Show();
}

// Reads the names from the list itself, so that an index into the result matches a list row even
// after additions and removals.
QStringList StrategyDialog::ListNames() const {
    QStringList names;
    if (const auto* list = ControlAs<QListWidget>(kList)) {
        for (int i = 0; i < list->count(); ++i)
            names.append(list->item(i)->text());
    }
    return names;
}

void StrategyDialog::Show() {
    const int row = SelectedIndex(kList);
    const QStringList names = ListNames();
    // A row outside the list, or a name the model does not know, gives null, and the code below
    // then falls back to default measures.
    shown_ = row >= 0 && row < names.size()
                 ? state_.definitions.FindStrategy(names[row].toStdString())
                 : nullptr;
    SetControlText(kDescription,
                   shown_ ? QString::fromStdString(shown_->Description()) : QString());
    // With no strategy left the controls show a new strategy's measures.
    definition_ = ecology::DefinitionOf(shown_ ? *shown_ : ecology::EcoStrategy());
    // The definition must be complete before it is transferred, and the markers follow because
    // they read the controls.
    TransferToControls();
    ShowFishingField(definition_.fishingSeason);
    UpdateMarkers();
    // Filling the controls is not an edit, so the modified state is cleared after the transfer;
    // the caption comes last because it depends on that state.
    ResetModified();
    RefreshCaption();
}

void StrategyDialog::ShowFishingField(bool shown) {
    for (const int id : {kFishingDays, kDaysLabel})
        ShowControl(id, shown);
}

void StrategyDialog::OnEdited(int id) {
    if (id == kFishingDays) {
        // The typed number of days decides the tick, the opposite direction to the check box
        // handler. While the field holds no usable number the tick stays as it was.
        if (const auto days = FieldValue(kFishingDays))
            SetChecked(kFishingSeason, ecology::SeasonRestricts(*days));
    }
    UpdateMarkers();
    RefreshCaption();
}

// Works from the controls rather than definition_, so the picture follows edits that have not been
// saved.
void StrategyDialog::UpdateMarkers() {
    for (const CheckMarkers& c : kCheckMarkers) {
        const bool on = IsChecked(c.check);
        for (const int m : c.on)
            ShowControl(m, on);
        for (const int m : c.off)
            ShowControl(m, !on);
    }
    for (const auto& [field, marker] : kFieldMarkers) {
        const auto value = FieldValue(field);
        // An empty or unacceptable entry counts like 0 and hides the marker.
        ShowControl(marker, value && *value > 0);
    }
    for (const auto& [radio, marker] : kResponses)
        ShowControl(marker, IsChecked(radio));
}

void StrategyDialog::RefreshCaption() {
    const QStringList names = ListNames();
    const int row = SelectedIndex(kList);
    // Without a valid selection the caption is built with an empty name.
    const std::string name = row >= 0 && row < names.size() ? names[row].toStdString() : "";
    SetCaption(TextWithName(Modified() ? kTextStrategyCaptionChanged : kTextStrategyCaption, name));
}

bool StrategyDialog::Check() {
    // The rule receives the whole definition, not just the percentage; a refusal is reported at
    // the discharge field.
    if (!ecology::DischargeWithinLimit(definition_))
        return Refuse(kDischarge, Text(kTextDischargeTooHigh), Text(kCaptionDischarge));
    return true;
}

bool StrategyDialog::Save() {
    SaveStrategyDialog name(state_.definitions, this);
    if (!SaveAsNew(name, [&] {
            // The name dialog creates the strategy with default measures, so the edited ones have
            // to be copied in here.
            ecology::ApplyDefinition(*name.Created(), definition_);
            // Appended, not sorted in; the controls keep their values.
            if (auto* list = ControlAs<QListWidget>(kList)) {
                list->addItem(QString::fromStdString(name.Created()->Name()));
                // The new entry is the last one, at count - 1: with 4 entries after the addition,
                // row 3.
                list_->Select(list->count() - 1);
            }
            // From here on Remove and the description refer to the new strategy, not the one the
            // edits started from.
            shown_ = name.Created();
            SetControlText(kDescription, QString::fromStdString(shown_->Description()));
        }))
        return false;
    // Refreshed after SaveAsNew has returned, as the caption depends on both the new selection and
    // the modified state.
    RefreshCaption();
    return true;
}

void StrategyDialog::Remove() {
    const int index = SelectedIndex(kList);
    // Both are needed: the index for the list entry and the pointer for the model.
    if (index < 0 || !shown_)
        return;
    // Copied, because removal ends the life of the strategy that holds the name.
    const std::string name = shown_->Name();
    // The model's one operation removes the strategy's cases first.
    const bool inUse = state_.definitions.FindCaseWithStrategy(name) != nullptr;
    if (!ui::ConfirmRemoval(this,
                            RemovalTextsOf(kCaptionRemoveStrategy, kTextPredefinedStrategy,
                                           kTextRemoveStrategy, kTextStrategyInUse),
                            {name, shown_->IsPredefined(), inUse},
                            [&] { return state_.definitions.RemoveStrategy(shown_); }))
        return;
    // Cleared before the list changes, so nothing run by the list can reach the removed strategy.
    shown_ = nullptr;
    list_->Remove(index);
    // The size is read after the entry has gone, so the new index is worked out from the entries
    // that remain.
    list_->Select(ui::IndexAfterRemoval(index, static_cast<int>(ListNames().size())));
    // Loads the newly selected strategy, or a new strategy's measures when the list is empty.
    Show();
}

StrategyDialog::~StrategyDialog() = default;

}  // namespace biobench
