/*
 * Decides whether one more case may join the listed ones by comparing it with each of them; an
 * empty list accepts any case.
 */
#include "planning/mca/case_selection.h"

namespace mca {

SelectionProblem CheckCaseSelection(const std::vector<SelectedCase>& listed,
                                    const SelectedCase& added) {
    bool sameScenario = true;
    bool sameStrategy = true;
    for (const SelectedCase& c : listed) {
        sameScenario = sameScenario && c.scenarioName == added.scenarioName;
        sameStrategy = sameStrategy && c.strategyName == added.strategyName;
    }
    // With (A, X) and (A, Y) listed, adding (B, X) clears both flags.
    if (!sameScenario && !sameStrategy)
        return SelectionProblem::kMixed;
    for (const SelectedCase& c : listed) {
        if (c.name == added.name)
            return SelectionProblem::kRepeated;
    }
    return SelectionProblem::kNone;
}

}  // namespace mca
