/*
 * Edits a private copy of the calibration parameters, which reaches the planning state only
 * through Commit. The constructor ties the controls to the fields of values_ and then fills them;
 * the Defaults button replaces the copy and fills them again.
 */
#include "planning/engine/ui/calibration_dialog.h"

#include <cstdint>

#include "common/ui/data_table.h"

namespace engine_ui {

CalibrationDialog::CalibrationDialog(planning::PlanningObjects& objects, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent),
      objects_(objects),
      values_(objects.CalibrationParams()) {
    Bind(kMarineShare, values_.MarineShare);
    Bind(kAverageSlope, values_.AverageSlope);
    Bind(kActiveHeight, values_.ActiveHeight);
    Bind(kAlluvialAgricultureShare, values_.AlluvialAgricultureShare);
    Bind(kDiversionFactor, values_.DiversionFactor);
    Bind(kRegulatorFactor, values_.RegulatorFactor);
    Bind(kReservoirFactor, values_.ReservoirFactor);
    Bind(kGroundwaterSubsidence, values_.GroundwaterSubsidence);
    BindMatrix(kRates, planning::kErosionCellCount, {{1, values_.CurrentErosionRate.data()}});
    if (ui::DataTable* grid = Grid(kRates)) {
        // Column 0 numbers the cells from 1, so row 0 shows 1; the rates are bound to column 1.
        for (int cell = 0; cell < planning::kErosionCellCount; ++cell)
            grid->WriteCell(cell, 0, static_cast<std::int16_t>(cell + 1));
    }
    OnClick(kDefaults, [this] {
        // Assigning in place keeps the bound fields where they are, so no control needs binding
        // again.
        values_ = planning::CalibrationParameters{};
        TransferToControls();
    });
    TransferToControls();
}

bool CalibrationDialog::Check() {
    for (const auto& [id, value] : {std::pair{kAverageSlope, values_.AverageSlope},
                                    std::pair{kActiveHeight, values_.ActiveHeight}}) {
        // Written as a negation so that NaN is refused along with 0 and negative values.
        if (!(value > 0.0))
            return Refuse(id, "Enter a value greater than 0", "Calibrate model");
    }
    return true;
}

}  // namespace engine_ui
