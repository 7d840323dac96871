/*
 * Edits a working copy of the calibration parameters. The constructor copies them from the
 * planning objects into values_ and ties the controls to that copy through edited_; Check tests
 * the copy, and Commit hands it back to the planning objects.
 */
#include "planning/engine/ui/calibration_dialog.h"

#include <cstdint>

#include "common/ui/data_table.h"
#include "planning/engine/ui/engine_texts.h"

namespace engine_ui {

CalibrationDialog::CalibrationDialog(planning::PlanningObjects& objects, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent),
      objects_(objects),
      values_(objects.CalibrationParams()) {
    using P = planning::CalibrationParameters;
    Bind(kMarineShare, edited_(&P::MarineShare));
    Bind(kAverageSlope, edited_(&P::AverageSlope));
    Bind(kActiveHeight, edited_(&P::ActiveHeight));
    Bind(kAlluvialAgricultureShare, edited_(&P::AlluvialAgricultureShare));
    Bind(kDiversionFactor, edited_(&P::DiversionFactor));
    Bind(kRegulatorFactor, edited_(&P::RegulatorFactor));
    Bind(kReservoirFactor, edited_(&P::ReservoirFactor));
    Bind(kGroundwaterSubsidence, edited_(&P::GroundwaterSubsidence));
    BindMatrix(kRates, planning::kErosionCellCount, {{1, edited_(&P::CurrentErosionRate).data()}});
    // Column 0 carries the cell number counted from 1, so row 0 shows 1; the bound rates start in
    // column 1.
    if (ui::DataTable* grid = Grid(kRates)) {
        for (int cell = 0; cell < planning::kErosionCellCount; ++cell)
            grid->WriteCell(cell, 0, static_cast<std::int16_t>(cell + 1));
    }
    OnDefaults(kDefaults, edited_);
    TransferToControls();
}

bool CalibrationDialog::Check() {
    for (const auto& [id, value] : {std::pair{kAverageSlope, values_.AverageSlope},
                                    std::pair{kActiveHeight, values_.ActiveHeight}}) {
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // values. The first failing field ends the check, the slope before the height.
        if (!(value > 0.0))
            return Refuse(id, Text(kTextGreaterThanZero), Text(kCaptionCalibrate));
    }
    return true;
}

}  // namespace engine_ui
