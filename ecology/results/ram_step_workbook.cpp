/*
 * Turns a StepSummary into a workbook with one table, a row for each area, and adds the step and
 * species to the given provenance.
 */
#include "ecology/results/ram_step_workbook.h"

#include <string>

namespace ecoresults {

exporting::Workbook RamStepWorkbook(const StepSummary& summary, int step,
                                    exporting::Provenance provenance, std::time_t exported) {
    constexpr int kDecimals = 4;  // as the table shows them
    exporting::Workbook w;
    w.exported = exported;
    w.table.name = kRamStepSheet;
    w.table.titles = {"Area", summary.firstTitle};
    // The rows below test the same flag, so titles and cells match: three columns at step 3, two
    // at steps 4 and 5.
    if (summary.secondShown)
        w.table.titles.push_back(summary.secondTitle);
    for (std::size_t a = 0; a < summary.areas.size(); ++a) {
        std::vector<exporting::Cell> row{summary.areas[a],
                                         exporting::Number{summary.values[a][0], kDecimals}};
        if (summary.secondShown)
            row.emplace_back(exporting::Number{summary.values[a][1], kDecimals});
        w.table.rows.push_back(std::move(row));
    }
    w.provenance = std::move(provenance);
    // Added after the move, which would otherwise overwrite them.
    w.provenance.Add("RAM step", {std::string(StepTitle(step))});
    w.provenance.Add("Species", {summary.caption});
    return w;
}

}  // namespace ecoresults
