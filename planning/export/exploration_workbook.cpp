/*
 * Writes an exploration run as one sheet plus its provenance. Each strategy gets one row per case
 * result and then a score row, all filled from the run's tally. The helpers append cells in the
 * order of the titles, so titles and helpers must change together. The provenance records the
 * sampling, the variable ranges and the ranking used.
 */
#include "planning/export/exploration_workbook.h"

#include "common/export/provenance_items.h"
#include "planning/engine/exploration/scenario_space.h"
#include "planning/engine/result_labels.h"

namespace planning_export {
namespace {

using exporting::Cell;
using exporting::Number;

// At full precision: the spreadsheet's general format.
Cell Full(double v) {
    return Number{v, -1};
}

// Appends seven cells, which must match the titles from "Count" to "Mean"; the mean comes from the
// tally itself, the other values from its sketch.
void AddStats(std::vector<Cell>& row, const engine::ValueTally& t) {
    row.push_back(Number{static_cast<double>(t.sketch.Count()), 0});
    for (double v : {t.sketch.Min(), t.sketch.Quantile(0.05), t.sketch.Quantile(0.5),
                     t.sketch.Quantile(0.95), t.sketch.Max(), t.Mean()})
        row.push_back(Full(v));
}

void AddSampling(exporting::Provenance& p, const engine::ExplorationPart& run) {
    p.Add("Sampled futures", {Number{static_cast<double>(run.samples), 0}, std::string("seed"),
                              Number{static_cast<double>(run.seed), 0}});
    // One entry per variable, with ranges and names sharing the index v. A variable with levels
    // lists each value; otherwise its two bounds are given.
    for (std::size_t v = 0; v < engine::kSpaceVariables; ++v) {
        const engine::VariableRange& r = run.space.ranges[v];
        std::vector<Cell> cells = {std::string(engine::kSpaceVariableNames[v])};
        if (r.levels) {
            cells.emplace_back(std::string("levels"));
            for (double x : r.levelValues)
                cells.push_back(Full(x));
        } else {
            cells.insert(cells.end(),
                         {std::string("from"), Full(r.low), std::string("to"), Full(r.high)});
        }
        p.Add("Range", cells);
    }
    // An empty ranking means the run was not ranked, and the reason in unranked is written
    // instead; the score rows follow the same rule.
    p.Add("Ranking",
          {run.ranking.empty() ? std::string("not ranked: " + run.unranked) : run.ranking});
}

}  // namespace

exporting::Workbook ExplorationWorkbook(const engine::ExplorationPart& run,
                                        const PlanningSource& source, std::time_t exported) {
    exporting::Workbook w;
    w.exported = exported;
    w.table.name = kExplorationSheet;
    w.table.titles = {"Strategy",
                      "Value",
                      "Criterion",
                      "Label",
                      "Count",
                      "Minimum",
                      "5th percentile",
                      "Median",
                      "95th percentile",
                      "Maximum",
                      "Mean",
                      "Share ranked first",
                      "Samples ranked first",
                      "Largest regret"};
    const auto& labels = engine::ResultLabels();
    // The index j selects both the strategy's name and its tallies, so the two must be in the same
    // order.
    for (std::size_t j = 0; j < run.strategies.size(); ++j) {
        for (std::size_t i = 0; i < planning::kCaseResultCount; ++i) {
            // Four leading cells, then seven from AddStats: a result row ends at "Mean" and leaves
            // the three ranking columns without cells.
            std::vector<Cell> row = {run.strategies[j], "r" + std::to_string(i),
                                     std::string(labels[i].criterion),
                                     std::string(labels[i].description)};
            AddStats(row, run.tally.Result(j, i));
            w.table.rows.push_back(std::move(row));
        }
        // The score has no criterion; the empty cell keeps the label in the fourth column.
        std::vector<Cell> score = {
            run.strategies[j], std::string("score"), Cell{},
            run.ranking.empty() ? "not ranked: " + run.unranked : run.ranking};
        // Without a ranking the score row stops after its label, so no zeros pass for results.
        // With one it fills all 14 columns: 4 leading, 7 statistics and 3 on the ranking.
        if (!run.ranking.empty()) {
            AddStats(score, run.tally.Score(j));
            score.push_back(Full(run.tally.FirstShare(j)));
            score.push_back(Number{static_cast<double>(run.tally.FirstCount(j)), 0});
            score.push_back(Full(run.tally.Regret(j)));
        }
        w.table.rows.push_back(std::move(score));
    }
    w.provenance = PlanningProvenance(source, {}, run.strategies);
    // Must follow the assignment above, which would replace entries added earlier.
    AddSampling(w.provenance, run);
    return w;
}

}  // namespace planning_export
