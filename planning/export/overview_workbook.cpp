/*
 * Builds the workbook of the overview in one pass over its rows: each row becomes a line of the
 * table and leaves its case index behind, and the indices collected then select the cases
 * described in the provenance.
 */
#include "planning/export/overview_workbook.h"

#include "planning/engine/result_labels.h"

namespace planning_export {

exporting::Workbook OverviewWorkbook(const workbench::CaseOverview& overview,
                                     const PlanningSource& source, std::time_t exported) {
    exporting::Workbook w;
    w.exported = exported;
    w.table.name = kOverviewSheet;
    w.table.titles = {"Case", "Scenario", "Strategy"};
    for (const workbench::OverviewColumn& c : workbench::kOverviewColumns)
        w.table.titles.push_back(engine::ResultTitle(static_cast<std::size_t>(c.resultIndex)));
    std::vector<std::size_t> cases;
    for (const workbench::OverviewRow& r : overview.Rows()) {
        // The names become the leading text cells, so their number and order must match the three
        // titles set above; the results follow in the order of kOverviewColumns, as their titles
        // do.
        std::vector<exporting::Cell> row(r.names.begin(), r.names.end());
        for (std::size_t k = 0; k < workbench::kOverviewResults; ++k)
            row.push_back(exporting::Number{r.values[k], workbench::kOverviewColumns[k].decimals});
        w.table.rows.push_back(std::move(row));
        cases.push_back(r.caseIndex);
    }
    w.provenance = PlanningProvenance(source, cases);
    return w;
}

}  // namespace planning_export
