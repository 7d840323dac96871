/*
 * Edits the coastal and water works of a strategy in two ways at once. Fields and grids are bound
 * to choice_, which Check validates and Commit applies. Clicks on the switches also go through
 * ApplySwitches, which reads the controls directly and updates the working copy, so whoever
 * listens to Changed can follow before OK.
 */
#include "planning/window/public_works_dialog.h"

#include "common/ui/data_table.h"
#include "planning/window/workbench_texts.h"

namespace workbench {

PublicWorksDialog::PublicWorksDialog(planning::Strategy& copy, std::function<void()> changed,
                                     QWidget* parent)
    : MeasureDialog(kDialogId, copy, std::move(changed), parent),
      choice_(planning::PublicWorksOf(copy)) {
    // Radio k stands for the coastal option k.
    BindRadioGroup({kProtect, kAdapt, kRetreat}, choice_.coastalOption);
    // Only column 1 is bound to data; column 0 gets the cell numbers below. Row k belongs to the
    // k-th sandy cell here, while in the groundwater grid row 0 is cell 1.
    BindMatrix(kNourishmentGrid, static_cast<int>(planning::kSandyErosionCells.size()),
               {{1, choice_.nourishment.data()}});
    Bind(kRegulator, choice_.regulator);
    Bind(kSaltIntake, choice_.saltIntake);
    Bind(kReservoir, choice_.reservoir);
    Bind(kReservoirVolume, choice_.reservoirVolume);
    Bind(kDiversionCanal, choice_.diversionCanal);
    Bind(kDredging, choice_.dredgingDecades);
    BindMatrix(kGroundwaterGrid, planning::kErosionCellCount, {{1, choice_.groundwater.data()}});
    if (ui::DataTable* grid = Grid(kNourishmentGrid)) {
        for (std::size_t k = 0; k < planning::kSandyErosionCells.size(); ++k)
            grid->WriteCell(static_cast<int>(k), 0,
                            static_cast<std::int16_t>(planning::kSandyErosionCells[k]));
    }
    if (ui::DataTable* grid = Grid(kGroundwaterGrid)) {
        for (int cell = 1; cell <= planning::kErosionCellCount; ++cell)
            grid->WriteCell(cell - 1, 0, static_cast<std::int16_t>(cell));
    }
    OnClick(kRegulator, [this] { RegulatorClicked(); });
    OnClick(kReservoir, [this] { ReservoirClicked(); });
    for (const int id : {kSaltIntake, kDiversionCanal, kRetreat, kAdapt, kProtect})
        OnClick(id, [this] { ApplySwitches(); });
    TransferToControls();
    // Must follow TransferToControls, because it reads the check boxes that call fills.
    EnableShown();
}

// Salt intake and reservoir depend on the regulator, and the volume on both regulator and
// reservoir. Nourishment can be entered only with Protect.
void PublicWorksDialog::EnableShown() {
    const bool regulator = IsChecked(kRegulator);
    EnableControl(kSaltIntake, regulator);
    EnableControl(kReservoir, regulator);
    EnableControl(kReservoirVolume, regulator && IsChecked(kReservoir));
    EnableControl(kNourishmentGrid, IsChecked(kProtect));
}

void PublicWorksDialog::RegulatorClicked() {
    // Either way salt intake and the reservoir start switched off.
    SetChecked(kSaltIntake, false);
    SetChecked(kReservoir, false);
    WriteNumberField(kReservoirVolume, 0);
    ApplySwitches();
}

// Switching on proposes the default volume, switching off writes 0; an earlier entry is not kept.
void PublicWorksDialog::ReservoirClicked() {
    WriteNumberField(kReservoirVolume,
                     IsChecked(kReservoir) ? planning::kDefaultReservoirVolume : 0.0);
    ApplySwitches();
}

void PublicWorksDialog::ApplySwitches() {
    EnableShown();
    planning::Strategy& s = Copy();
    const bool regulator = IsChecked(kRegulator);
    s.SetMeasure(planning::kMeasureRegulator, regulator, 1);
    s.SetMeasure(planning::kMeasureSaltIntake, regulator && IsChecked(kSaltIntake), 1);
    // Written only when the box differs from the working copy. Otherwise a click on, say, the
    // diversion canal would set the volume of a reservoir already active back to the default.
    if (IsChecked(kReservoir) != s.MeasureActive(planning::kMeasureReservoir)) {
        s.SetMeasure(planning::kMeasureReservoir, regulator && IsChecked(kReservoir),
                     planning::kDefaultReservoirVolume);
    }
    s.SetMeasure(planning::kMeasureDiversionCanal, IsChecked(kDiversionCanal), 1);
    const std::uint8_t option = IsChecked(kProtect) ? planning::kCoastalProtect
                                : IsChecked(kAdapt) ? planning::kCoastalAdapt
                                                    : planning::kCoastalRetreat;
    s.SetCoastal(option, 0.001);
    Changed();
}

bool PublicWorksDialog::Check() {
    // With another coastal option the nourishment grid is disabled, so its values are not checked;
    // the user could not correct them.
    if (choice_.coastalOption == planning::kCoastalProtect) {
        for (std::size_t k = 0; k < choice_.nourishment.size(); ++k) {
            if (!planning::ValidNourishment(choice_.nourishment[k])) {
                // Moves the grid to the offending value, column 1 of row k, before the message.
                // The first bad value ends the check.
                Grid(kNourishmentGrid)->SetPosition(1, static_cast<int>(k));
                return Refuse(kNourishmentGrid, Text(kTextNourishmentRange),
                              Text(kCaptionIllegalNumber));
            }
        }
    }
    for (std::size_t k = 0; k < choice_.groundwater.size(); ++k) {
        if (!planning::ValidGroundwaterFlag(choice_.groundwater[k])) {
            Grid(kGroundwaterGrid)->SetPosition(1, static_cast<int>(k));
            return Refuse(kGroundwaterGrid, Text(kTextGroundwaterRange),
                          Text(kCaptionIllegalNumber));
        }
    }
    return true;
}

void PublicWorksDialog::Commit() {
    planning::ApplyPublicWorks(Copy(), choice_);
    Changed();
}

}  // namespace workbench
