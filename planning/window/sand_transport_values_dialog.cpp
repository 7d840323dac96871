/*
 * Edits wave directions and per-cell factors in the private copy values_, which Commit hands to
 * the planning objects as a whole. The bindings refer to members of that copy, so the user's input
 * does not reach the planning objects earlier.
 */
#include "planning/window/sand_transport_values_dialog.h"

#include "common/ui/data_table.h"

namespace workbench {

SandTransportValuesDialog::SandTransportValuesDialog(planning::PlanningObjects& objects,
                                                     QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), objects_(objects), values_(objects.ScenarioParams()) {
    using P = planning::ScenarioParameters;
    // The current direction is a constant held outside values_, so neither the defaults nor Commit
    // involve it.
    Bind(kCurrent, current_);
    Bind(kModerate, edited_(&P::WaveDirectionModerate));
    Bind(kHigh, edited_(&P::WaveDirectionHigh));
    BindCells(kWaveHeightGrid, edited_(&P::WaveHeightCurrent), edited_(&P::WaveHeightModerate),
              edited_(&P::WaveHeightHigh));
    BindCells(kGrainSizeGrid, edited_(&P::GrainSizeCurrent), edited_(&P::GrainSizeModerate),
              edited_(&P::GrainSizeHigh));
    OnDefaults(kDefaults, edited_);
    TransferToControls();
}

// Puts the three levels side by side in columns 1 to 3, with row r holding cell r + 1. The matrix
// gets pointers into the tables, so these must live as long as the dialog, as the members of
// values_ do.
void SandTransportValuesDialog::BindCells(int grid, planning::CellTable& current,
                                          planning::CellTable& moderate,
                                          planning::CellTable& high) {
    BindMatrix(grid, planning::kErosionCellCount,
               {{1, current.data()}, {2, moderate.data()}, {3, high.data()}});
    if (ui::DataTable* table = Grid(grid)) {
        for (int cell = 0; cell < planning::kErosionCellCount; ++cell)
            table->WriteCell(cell, 0, static_cast<std::int16_t>(cell + 1));
    }
}

}  // namespace workbench
