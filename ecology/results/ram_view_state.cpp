/*
 * Hands out one shared, modifiable view state, built on first use.
 */
#include "ecology/results/ram_view_state.h"

namespace ecoresults {

RamViewState& ProgramRamViews() {
    static RamViewState state;
    return state;
}

}  // namespace ecoresults
