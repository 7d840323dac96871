/*
 * Scores the alternatives once, in the constructor, and lists them in a read-only table. The sort
 * buttons only reorder the finished rows, and the robustness dialog opens on the same context.
 */
#include "planning/mca/ui/ranking_dialog.h"

#include "common/ui/data_table.h"
#include "planning/mca/ranking.h"
#include "planning/mca/ui/robustness_dialog.h"

namespace mca_ui {

RankingDialog::RankingDialog(McaContext context, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent) {
    ShowSorted(false);
    mca::McaModel& m = context.model;
    if (m.Root)
        mca::McaModel::ComputeGlobalWeights(m.Root);
    // One score per alternative, in the order of m.Alternatives, so index k below serves both.
    const std::vector<double> scores = mca::ScoreAlternatives(m, m.Weights);
    if (ui::DataTable* grid = Grid(kGrid)) {
        grid->SetCellEditing(false);
        for (int k = 0; k < m.Alternatives.Count(); ++k) {
            const mca::HierarchyNode& a = *m.Alternatives.At(k);
            // The score has to stay the fifth value, because kScoreColumn is 4 and Sort uses it.
            grid->AppendRow({a.Name(), static_cast<std::int16_t>(k), a.ScenarioName, a.StrategyName,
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
    // The context is captured by copy: the parameter is gone by the time the button is clicked.
    OnClick(kRobustness, [this, context] {
        RobustnessDialog d(context, this);
        d.Run();
    });
}

void RankingDialog::ShowSorted(bool sorted) {
    ShowControl(kSort, !sorted);
    ShowControl(kUnsort, sorted);
}

}  // namespace mca_ui
