/*
 * Edits three tables in one dialog, of which only the discharges are checked. Emission and
 * dilution are linked straight to the model values, the discharges to the private copy edited_.
 * Check stores the discharge table alone and Commit all three, so a refusal changes no model
 * value.
 */
#include "planning/engine/ui/water_quality_tables_dialog.h"

#include <string>

#include "planning/engine/ui/engine_texts.h"

namespace engine_ui {

namespace {
// The sources of pollution: the sectors and the town's population.
constexpr std::string_view kTown[] = {"Old Town"};
}  // namespace

WaterQualityTablesDialog::WaterQualityTablesDialog(engine::ModelValues& values, QWidget* parent)
    : GridEditor(kDialogId, Text(kCaptionWaterQuality), parent),
      values_(values),
      emission_(AddTable(kEmissionGrid, engine::SectorRows(kTown), engine::kPollutants)),
      discharge_(AddTable(kDischargeGrid, engine::SectorRows(kTown), engine::kLocations)),
      dilution_(AddTable(kDilutionGrid,
                         {engine::kDilutionAreaLabels.begin(), engine::kDilutionAreaLabels.end()},
                         engine::kLocations)),
      edited_(values) {
    // Typed numbers stay in the table until Commit stores them, so cancelling leaves these linked
    // values as they were.
    emission_.LinkRows(values_.sectorEmission[0].data(), 0, engine::kSectors);
    emission_.LinkRow(values_.populationEmission, engine::kSectors);
    // The discharges are checked before anything is stored.
    discharge_.LinkRows(edited_.sectorDischarge[0].data(), 0, engine::kSectors);
    discharge_.LinkRow(edited_.populationDischarge, engine::kSectors);
    dilution_.LinkRows(values_.dilution[0].data(), 0, engine::kDilutionAreas);
    ShowTables();
}

bool WaterQualityTablesDialog::Check() {
    discharge_.Store();
    if (const engine::ColumnCheck rows =
            engine::CheckDischargeRows(edited_.sectorDischarge, edited_.populationDischarge);
        !rows) {
        // This check runs along rows, so failingColumn holds a row number here: with 7 sectors, 7
        // selects "Old Town".
        const auto labels = engine::SectorRows(kTown);
        return RefuseCheck(
            LabelText(kTextDischargeSum, labels[static_cast<std::size_t>(rows.failingColumn)]),
            Text(kCaptionDischarges));
    }
    return true;
}

void WaterQualityTablesDialog::Commit() {
    StoreTables();
    // Only the discharges are copied back; assigning the whole of edited_ would overwrite the
    // emission and dilution values just stored with those from opening.
    values_.sectorDischarge = edited_.sectorDischarge;
    values_.populationDischarge = edited_.populationDischarge;
}

}  // namespace engine_ui
