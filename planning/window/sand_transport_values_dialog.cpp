#include "planning/window/sand_transport_values_dialog.h"

#include "common/ui/data_table.h"

namespace workbench {

SandTransportValuesDialog::SandTransportValuesDialog(planning::PlanningObjects& objects,
                                                     QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), objects_(objects), values_(objects.ScenarioParams()) {
    Bind(kCurrent, current_);
    Bind(kModerate, values_.WaveDirectionModerate);
    Bind(kHigh, values_.WaveDirectionHigh);
    BindCells(kWaveHeightGrid, values_.WaveHeightCurrent, values_.WaveHeightModerate,
              values_.WaveHeightHigh);
    BindCells(kGrainSizeGrid, values_.GrainSizeCurrent, values_.GrainSizeModerate,
              values_.GrainSizeHigh);
    OnClick(kDefaults, [this] {
        const planning::ScenarioParameters d;
        values_.WaveDirectionModerate = d.WaveDirectionModerate;
        values_.WaveDirectionHigh = d.WaveDirectionHigh;
        values_.WaveHeightCurrent = d.WaveHeightCurrent;
        values_.WaveHeightModerate = d.WaveHeightModerate;
        values_.WaveHeightHigh = d.WaveHeightHigh;
        values_.GrainSizeCurrent = d.GrainSizeCurrent;
        values_.GrainSizeModerate = d.GrainSizeModerate;
        values_.GrainSizeHigh = d.GrainSizeHigh;
        TransferToControls();
    });
    TransferToControls();
}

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
