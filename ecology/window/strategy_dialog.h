// Step 4, "Formulation of strategies - Overview strategies" (dialog 1100): the
// strategies in a sorted list; the selected one's fifteen measures in their controls
// and as markers on the map of the bay. Edited measures are saved as a new strategy
// (dialog 1800), appended to the list; unprotected strategies are removed with their
// cases. Changing the selection or closing with unsaved edits asks first.
#pragma once

#include <memory>

#include "common/ui/adaptive_dialog.h"
#include "common/ui/editor_list.h"
#include "ecology/model/object_definitions.h"
#include "ecology/window/window_state.h"

namespace biobench {

class StrategyDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 1100;
    enum ControlId : int {
        kList = 101,
        kDescription = 102,
        kMap = 106,
        kTourism = 141,
        kMarinePark = 142,
        kAccommodate = 143,
        kRetreat = 144,
        kProtect = 145,
        kFishingSeason = 146,
        kFishingDays = 147,
        kReallocateFishing = 148,
        kShipRoute = 149,
        kAntiFouling = 150,
        kSurveillance = 151,
        kHarbourSanitation = 152,
        kBilgewater = 153,
        kReallocateSand = 154,
        kSandIncrease = 155,
        kDischarge = 156,
        kRemove = 157,
        kSave = 158,
        kDaysLabel = 163,
        // Markers on the map.
        kPermitMarker = 103,
        kSandMarkerA = 104,
        kSandIncreaseMarker = 105,
        kFishMarkerA = 107,
        kAccommodateMarker = 108,
        kRetreatMarker = 109,
        kProtectMarker = 110,
        kAntiFoulingMarker = 111,
        kDischargeMarker = 112,
        kTourismMarker = 113,
        kMarineParkMarker = 114,
        kSandMarkerB = 115,
        kFishMarkerB = 116,
        kFishOldMarkerA = 117,
        kFishOldMarkerB = 118,
        kSandOldMarkerA = 119,
        kSandOldMarkerB = 120,
        kRouteOldMarker = 121,
        kSurveillanceMarker = 122,
        kBilgewaterMarker = 123,
        kRouteMarker = 124,
        kHarbourMarker = 125,
    };

    explicit StrategyDialog(WindowState& state, QWidget* parent = nullptr);
    ~StrategyDialog() override;

    // The strategy selected in the list (none when the list is empty).
    [[nodiscard]] ecology::EcoStrategy* Shown() const { return shown_; }
    // The list's entries, in list order.
    [[nodiscard]] QStringList ListNames() const;
    // Saves the controls as a new strategy; true when one was created.
    bool Save();

  protected:
    bool SaveChanges() override { return Save(); }
    void OnEdited(int id) override;
    bool Check() override;

  private:
    void Show();
    void Remove();
    void ShowFishingField(bool shown);
    void UpdateMarkers();
    void RefreshCaption();

    WindowState& state_;
    ecology::StrategyDefinition definition_;
    ecology::EcoStrategy* shown_ = nullptr;
    std::unique_ptr<ui::EditorList> list_;
};

}  // namespace biobench
