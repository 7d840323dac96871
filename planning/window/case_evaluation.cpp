/*
 * Evaluates cases in batches under a progress display, leaving out those already calculated. The
 * two wider functions only gather case pointers, from the whole state or from the MCA's
 * alternatives, and pass them to CalculateCases, whose result they return.
 */
#include "planning/window/case_evaluation.h"

#include <algorithm>
#include <span>

#include "common/ui/progress_run.h"
#include "planning/engine/calculator.h"
#include "planning/window/workbench_texts.h"

namespace workbench {

bool CalculateCases(QWidget* parent, planning::CaseCalculator& calculator,
                    const std::vector<planning::Case*>& cases) {
    std::vector<planning::Case*> waiting;
    for (planning::Case* c : cases) {
        // Null entries are allowed, since the lookup by scenario and strategy may find no case for
        // an alternative.
        if (c && !c->Calculated())
            waiting.push_back(c);
    }
    // A work item is a batch of cases whose hydrology runs side by side; each case is
    // written by its own item only.
    const std::size_t batch = engine::kBatchCases;
    // Rounds up so a partial batch gets its own item: with batches of 8, 17 cases would make (17 +
    // 7) / 8 = 3 items, and no cases make 0.
    const std::size_t items = (waiting.size() + batch - 1) / batch;
    ui::ProgressRunOptions options;
    options.label = Text(kTextEvaluatingCases);
    options.chunk = 4;
    return static_cast<bool>(ui::RunWithProgress(
        parent, items,
        [&](std::size_t i) {
            // The last batch may be short: in that example item 2 starts at 16 and takes 17 - 16 =
            // 1 case.
            const std::size_t first = i * batch;
            calculator.CalculateCases(
                std::span(waiting).subspan(first, std::min(batch, waiting.size() - first)));
        },
        options));
}

bool CalculateAllCases(QWidget* parent, WorkbenchState& state) {
    std::vector<planning::Case*> cases;
    for (planning::Case& c : state.objects.Cases().Items())
        cases.push_back(&c);
    return CalculateCases(parent, state.calculator, cases);
}

bool CalculateAlternatives(QWidget* parent, WorkbenchState& state) {
    if (!state.mcaModel)
        return true;
    std::vector<planning::Case*> cases;
    const mca::NodeList& alternatives = state.mcaModel->Alternatives;
    for (int k = 0; k < alternatives.Count(); ++k) {
        const mca::HierarchyNode& a = *alternatives.At(k);
        cases.push_back(state.objects.FindCaseFor(a.ScenarioName, a.StrategyName));
    }
    return CalculateCases(parent, state.calculator, cases);
}

}  // namespace workbench
