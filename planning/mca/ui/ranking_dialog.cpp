/*
 * Scores the alternatives once, on opening, and shows them in a read-only grid that can be sorted,
 * exported and charted. Sorting rearranges grid rows and leaves the model's alternatives in their
 * order. Column 1 therefore keeps each alternative's model index, and Workbook uses it to find the
 * alternative behind a row wherever sorting has put it.
 */
#include "planning/mca/ui/ranking_dialog.h"

#include "common/charts/ui/chart_server.h"
#include "common/export/provenance_items.h"
#include "common/ui/data_table.h"
#include "common/ui/export_request.h"
#include "planning/mca/ranking.h"
#include "planning/mca/ranking_charts.h"
#include "planning/mca/ui/mca_texts.h"
#include "planning/mca/ui/robustness_dialog.h"

namespace mca_ui {

RankingDialog::RankingDialog(McaContext context, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), context_(context) {
    ShowSorted(false);
    mca::McaModel& m = context.model;
    // Global weights are brought up to date before the scoring; without a root this is left out.
    if (m.Root)
        mca::McaModel::ComputeGlobalWeights(m.Root);
    const std::vector<double> scores = mca::ScoreAlternatives(m, m.Weights);
    if (ui::DataTable* grid = Grid(kGrid)) {
        grid->SetCellEditing(false);
        for (int k = 0; k < m.Alternatives.Count(); ++k) {
            const mca::HierarchyNode& a = *m.Alternatives.At(k);
            // Still ranked with the values it was placed with; the planner is told.
            const bool removed = !context.objects.FindCaseFor(a.ScenarioName, a.StrategyName);
            const std::string name =
                removed ? a.Name() + " " + Text(kTextCaseRemoved).toStdString() : a.Name();
            // The cells fill columns 0 to 4, so the score lands in kScoreColumn. For k = 2 the row
            // carries index 2 and scores[2], and the two stay together when rows move.
            grid->AppendRow({name, static_cast<std::int16_t>(k), a.ScenarioName, a.StrategyName,
                             scores[static_cast<std::size_t>(k)]});
        }
    }
    OnClick(kSort, [this] {
        Grid(kGrid)->SortByColumn(kScoreColumn, true);
        ShowSorted(true);
    });
    OnClick(kUnsort, [this] {
        Grid(kGrid)->SortByKeys();
        ShowSorted(false);
    });
    OnClick(kExport, [this] {
        (void)ui::ExportWorkbook(this, [this] { return Workbook(exporting::ExportTime()); });
    });
    OnClick(kChart, [this, context] {
        if (!charts::EnsureChartServer(this))
            return;
        charts::ChartsDialog d(kChartDialogId, Charts(context.model), this);
        d.Run();
    });
    OnClick(kRobustness, [this, context] {
        RobustnessDialog d(context, this);
        d.Run();
    });
}

std::vector<charts::FramedModel> RankingDialog::Charts(const mca::McaModel& model) {
    return {
        {101, mca::ScoreContributionChart(mca::RankingProblem::FromModel(model, model.Weights))}};
}

exporting::Workbook RankingDialog::Workbook(std::time_t exported) const {
    exporting::Workbook w;
    w.exported = exported;
    const ui::DataTable* grid = Grid(kGrid);
    w.table = grid->ExportTable("MCA ranking");
    std::vector<exporting::CaseRef> cases;
    const mca::NodeList& alternatives = context_.model.Alternatives;
    // Cases are listed in the grid's present row order, to match the exported table. The name is
    // taken from the alternative, because cell 0 may carry the removed-case text; the cell is only
    // the fallback when the index finds no alternative.
    for (int r = 0; r < grid->RowCount(); ++r) {
        const mca::HierarchyNode* a = alternatives.At(static_cast<int>(grid->CellNumber(r, 1)));
        cases.push_back(
            {a ? a->Name() : grid->CellText(r, 0), grid->CellText(r, 2), grid->CellText(r, 3)});
    }
    // The provenance source is optional; without one the workbook keeps its default provenance.
    if (context_.provenance)
        w.provenance = context_.provenance(cases);
    return w;
}

void RankingDialog::ShowSorted(bool sorted) {
    ShowControl(kSort, !sorted);
    ShowControl(kUnsort, sorted);
}

}  // namespace mca_ui
