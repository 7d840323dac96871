/*
 * Bundles the window's state for exports; the provenance callback rebuilds the bundle at each
 * call.
 */
#include "ecology/window/window_state.h"

namespace biobench {

ecoresults::EcologySource ExportSource(const WindowState& state) {
    return {state.definitions, state.setup.model, state.setup.ram, state.file,
            state.programDirectory};
}

exporting::ProvenanceSource ProvenanceFor(const WindowState& state) {
    // The state is captured by reference and must outlive the callback.
    return [&state](const std::vector<exporting::CaseRef>& cases) {
        return ecoresults::EcologyProvenance(ExportSource(state), cases);
    };
}

}  // namespace biobench
