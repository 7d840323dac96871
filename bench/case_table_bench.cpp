// Building the step-5 table of all pairs: 100 scenarios across, 100 strategies down and
// 10,000 cases in their cells, the dialog included. Target: under 200 ms.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <memory>
#include <string>

#include "common/ui/data_table.h"
#include "planning/data/planning_objects.h"
#include "planning/engine/calculator.h"
#include "planning/engine/model_values.h"
#include "planning/window/case_table_dialog.h"

namespace {

// Fills a planning state with numbered scenarios and strategies, adds a case for each pair through
// their names, then times the dialog built over that state. The setup runs once, ahead of the
// timed loop. NoMca satisfies the section interface with empty methods, and its Parse reports
// success without reading anything. After the loop, the size and final cell of the last grid
// decide whether the result counts.
struct NoMca : planning::McaSection {
    void Store(core::StreamWriter&) const override {}
    bool Parse(core::StreamReader&, const planning::PlanningObjects&) override { return true; }
    void CommitParsed() override {}
    void ResetToBuiltIn() override {}
};

// Pads the number to three digits, so SCEN and 7 give SCEN007; a case name joins two such parts,
// as in C003/007.
std::string Numbered(const char* prefix, int n) {
    char name[16];
    std::snprintf(name, sizeof name, "%s%03d", prefix, n);
    return name;
}

void BM_CaseTableOfAllPairs(benchmark::State& state) {
    planning::PlanningObjects objects;
    for (int i = 0; i < 100; ++i) {
        auto scenario = std::make_unique<planning::Scenario>(Numbered("SCEN", i), "");
        objects.AddScenario(scenario);
        auto strategy = std::make_unique<planning::Strategy>(Numbered("STRAT", i), "", nullptr);
        objects.AddStrategy(strategy);
    }
    // Runs after the loop above because CreateCase is given scenarios and strategies by name.
    for (int s = 0; s < 100; ++s) {
        for (int t = 0; t < 100; ++t) {
            (void)objects.CreateCase(Numbered("C", s) + Numbered("/", t), "", Numbered("SCEN", s),
                                     Numbered("STRAT", t));
        }
    }
    NoMca mca;
    engine::ModelValues values;
    engine::Calculator calculator(values, objects, engine::HydrologyYearFiles{});
    workbench::WorkbenchState ws{objects, mca, {}, values, calculator};
    int rows = 0;
    int columns = 0;
    bool lastCellNamed = false;
    for (auto _ : state) {
        // The dialog is local to the iteration, so its destruction is timed too.
        workbench::CaseTableDialog dialog(ws);
        const ui::DataTable* grid = dialog.Grid(workbench::CaseTableDialog::kGrid);
        rows = grid->RowCount();
        columns = grid->ColumnCount();
        lastCellNamed = !grid->CellText(rows - 1, columns - 1).empty();
    }
    // One column more than the 100 scenarios is expected; the cell tested is the bottom right one,
    // (99, 100).
    if (rows != 100 || columns != 101 || !lastCellNamed)
        state.SkipWithError("the table is not the 100 x 100 pairs with their cases");
    state.counters["cases"] = objects.Cases().Count();
}
BENCHMARK(BM_CaseTableOfAllPairs)->Unit(benchmark::kMillisecond);

}  // namespace
