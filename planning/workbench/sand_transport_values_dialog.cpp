/*
 * Edits the sand transport values of the scenario parameters on a working copy held in three bound
 * integers and two grids. The constructor copies the parameters in, and OnOk writes them back only
 * after the number fields have been transferred successfully. In both grids a row is one erosion
 * cell, column 0 its number, and columns 1 to 3 the current, moderate and high values.
 */
#include "planning/workbench/sand_transport_values_dialog.h"

#include "common/ui/data_table.h"

namespace workbench {

SandTransportValuesDialog::SandTransportValuesDialog(planning::PlanningObjects& objects,
                                                     QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), objects_(objects) {
    const planning::ScenarioParameters& p = objects.ScenarioParams();
    // The current direction comes from a constant, not from the parameters, and OnOk does not
    // store it.
    current_ = static_cast<std::int16_t>(planning::kCurrentWaveDirection);
    moderate_ = p.WaveDirectionModerate;
    high_ = p.WaveDirectionHigh;
    BindInteger(104, current_);
    BindInteger(105, moderate_);
    BindInteger(106, high_);
    // Comes after the members are both set and bound, since it is their values that go to the
    // controls.
    TransferToControls();
    FillGrid(kWaveHeightGrid, p.WaveHeightCurrent, p.WaveHeightModerate, p.WaveHeightHigh);
    FillGrid(kGrainSizeGrid, p.GrainSizeCurrent, p.GrainSizeModerate, p.GrainSizeHigh);
}

void SandTransportValuesDialog::FillGrid(int id, const planning::CellTable& current,
                                         const planning::CellTable& moderate,
                                         const planning::CellTable& high) {
    ui::DataTable* grid = Grid(id);
    if (!grid)
        return;
    // The grid is filled again when button 109 is clicked; without clearing, the new rows would be
    // added below the old ones.
    grid->ClearRows();
    for (int cell = 0; cell < planning::kErosionCellCount; ++cell) {
        const auto i = static_cast<std::size_t>(cell);
        // Cells are numbered from 1 on screen: index 0 appears as 1.
        grid->AppendRow({static_cast<std::int16_t>(cell + 1), current[i], moderate[i], high[i]});
    }
}

void SandTransportValuesDialog::ReadGrid(int id, planning::CellTable& current,
                                         planning::CellTable& moderate,
                                         planning::CellTable& high) const {
    const ui::DataTable* grid = Grid(id);
    if (!grid)
        return;
    // Bounded by the grid as well as by the cell count: if the grid had fewer rows, the remaining
    // cells would keep their stored values.
    for (int cell = 0; cell < planning::kErosionCellCount && cell < grid->RowCount(); ++cell) {
        const auto i = static_cast<std::size_t>(cell);
        current[i] = grid->CellNumber(cell, 1);
        moderate[i] = grid->CellNumber(cell, 2);
        high[i] = grid->CellNumber(cell, 3);
    }
}

void SandTransportValuesDialog::OnClicked(int id) {
    // Puts preset values into the controls only. The scenario parameters do not change until OK,
    // so Cancel still discards them.
    if (id == 109) {
        WriteNumberField(105, 290);
        WriteNumberField(106, 320);
        const auto filled = planning::ScenarioParameters::Filled;
        FillGrid(kWaveHeightGrid, filled(1.0), filled(1.2), filled(1.4));
        FillGrid(kGrainSizeGrid, filled(1.0), filled(1.2), filled(1.2));
        return;
    }
    ui::AdaptiveDialog::OnClicked(id);
}

void SandTransportValuesDialog::OnOk() {
    // A failed transfer returns before anything is stored, and the dialog stays open.
    if (!TransferFromControls())
        return;
    planning::ScenarioParameters& p = objects_.ScenarioParams();
    ReadGrid(kWaveHeightGrid, p.WaveHeightCurrent, p.WaveHeightModerate, p.WaveHeightHigh);
    ReadGrid(kGrainSizeGrid, p.GrainSizeCurrent, p.GrainSizeModerate, p.GrainSizeHigh);
    p.WaveDirectionModerate = moderate_;
    p.WaveDirectionHigh = high_;
    // Results calculated with the former values no longer fit the parameters, so they are dropped
    // once the new ones are in place.
    objects_.ClearAllCalculated();
    CloseWith(ui::kResultOk);
}

}  // namespace workbench
