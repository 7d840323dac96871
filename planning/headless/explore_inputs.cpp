/*
 * Turns the window's inputs into command-line options, converting the numeric fields to their
 * integer types.
 */
#include "planning/headless/explore_inputs.h"

#include <cstdint>
#include <utility>

namespace workbench {

ExploreOptions OptionsOf(const ExploreInputs& in) {
    ExploreOptions o;
    o.samples = static_cast<std::uint64_t>(in.samples);
    o.seed = static_cast<std::uint64_t>(in.seed);
    o.jobs = static_cast<unsigned>(in.jobs);
    for (std::size_t v = 0; v < engine::kSpaceVariables; ++v)
        o.ranges.push_back({v, in.low[v], in.high[v]});
    o.strategies = in.strategies;
    // With the MCA score as entry 0, entry 3 means result 2; the score itself gives -1, which
    // leaves rankBy unset.
    const int ranking = in.ranking - (in.mcaFirst ? 1 : 0);
    if (ranking >= 0)
        o.rankBy = std::make_pair(static_cast<std::size_t>(ranking), in.lowestFirst);
    return o;
}

}  // namespace workbench
