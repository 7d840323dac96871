// Which measure markers the strategy map shows for a strategy: one marker per measure
// (or per sign of a land-use class's net change; a zero change shows neither).
#pragma once

#include <vector>

#include "planning/data/strategy.h"

namespace planning {

inline constexpr int kFirstStrategyMarker = 106;
inline constexpr int kLastStrategyMarker = 132;

// The marker numbers shown, ascending.
[[nodiscard]] std::vector<int> ShownMarkers(const Strategy& s);

}  // namespace planning
