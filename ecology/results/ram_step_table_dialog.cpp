/*
 * Shows one species' values per area in a read-only grid and exports the same values. The
 * constructor takes a StepSummary once, and both the grid and Workbook read that copy, so they
 * agree.
 */
#include "ecology/results/ram_step_table_dialog.h"

#include "common/export/provenance_items.h"
#include "common/ui/data_table.h"
#include "common/ui/export_request.h"
#include "ecology/results/ram_step_workbook.h"

namespace ecoresults {

RamStepTableDialog::RamStepTableDialog(const core::RamResult& ram, const RamViewState& state,
                                       QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent),
      summary_(StepSummaryOf(ram, state.RamStep, SpeciesOfRadio(state.RamSpecies))),
      step_(state.RamStep) {
    SetCaption(QString::fromStdString(summary_.caption));
    ui::DataTable& grid = *Grid(kGrid);
    grid.SetReadOnlyView();
    grid.SetColumnTitle(1, QString::fromStdString(summary_.firstTitle));
    grid.SetColumnTitle(2, QString::fromStdString(summary_.secondTitle));
    // Only step 3 has a second value; the rows still fill the hidden column, with 0 at steps 4 and
    // 5.
    grid.ShowColumn(2, summary_.secondShown);
    for (std::size_t a = 0; a < summary_.areas.size(); ++a)
        grid.AppendRow({summary_.areas[a], summary_.values[a][0], summary_.values[a][1]});
    OnClick(kExport, [this] {
        (void)ui::ExportWorkbook(this, [this] { return Workbook(exporting::ExportTime()); });
    });
}

void RamStepTableDialog::SetProvenance(exporting::CaseRef analysed,
                                       exporting::ProvenanceSource provenance) {
    analysed_ = std::move(analysed);
    provenance_ = std::move(provenance);
}

exporting::Workbook RamStepTableDialog::Workbook(std::time_t exported) const {
    // Without a source an empty provenance is passed on, to which RamStepWorkbook still adds the
    // step and the species.
    return RamStepWorkbook(summary_, step_,
                           provenance_ ? provenance_({analysed_}) : exporting::Provenance{},
                           exported);
}

}  // namespace ecoresults
