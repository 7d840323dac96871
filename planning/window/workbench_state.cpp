/*
 * Gathers what exports need to state their origin.
 */
#include "planning/window/workbench_state.h"

namespace workbench {

planning_export::PlanningSource ExportSource(const WorkbenchState& state) {
    return {state.objects, state.values, state.file, ModelValuesFile(), state.mcaModel};
}

exporting::ProvenanceSource ProvenanceFor(const WorkbenchState& state) {
    // The state is read at each call, not now, so it must outlive the returned function.
    return [&state](const std::vector<exporting::CaseRef>& cases) {
        return planning_export::PlanningProvenance(ExportSource(state), cases);
    };
}

}  // namespace workbench
