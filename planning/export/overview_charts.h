// The pictures of the overview of all cases (dialog 300), as chart models: one chart per
// headline result, one bar per case other than the base case, its value minus the base
// case's (the window says so). A bar in the better direction (the column's own: higher or lower is
// better) is in the overview's green, one in the worse direction in its red; without a base case
// among the rows the bars are the values themselves, in one colour.
#pragma once

#include <array>
#include <vector>

#include "common/charts/chart_model.h"
#include "planning/export/case_overview.h"

namespace workbench {

inline constexpr std::uint32_t kBetterColour = 0x00ff00;
inline constexpr std::uint32_t kWorseColour = 0xff0000;

// In column order, untitled (the window names the results).
[[nodiscard]] std::array<charts::ChartModel, kOverviewResults> OverviewCharts(
    const std::vector<OverviewRow>& rows);

}  // namespace workbench
