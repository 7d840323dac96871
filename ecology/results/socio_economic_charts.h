// The four charts of "Socio-economic development" for an analysed case A and its base
// case B: the contributions to GRP and to employment of fishing, sand extraction,
// harbour and tourism, the private sector's costs of environmental measures per sector
// (each an activity along the axis with A and B side by side, each activity to its own
// scale, values on the bars), and the government's costs of the two cases side by side.
#pragma once

#include <array>

#include "common/charts/chart_model.h"
#include "ecology/model/eco_case.h"

namespace ecoresults {

enum SocioEconomicChart : int { kGrpChart = 0, kJobsChart, kPrivateCostsChart, kGovernmentChart };
inline constexpr int kSocioEconomicChartCount = 4;
inline constexpr std::size_t kSocioEconomicTitleWidth = 59;

// In the order above; titles padded to 59 characters.
[[nodiscard]] std::array<charts::ChartModel, kSocioEconomicChartCount> SocioEconomicCharts(
    const ecology::EcoCase& analysed, const ecology::EcoCase& base);

// A short name of chart i for files ("grp", "jobs", "private-costs", "government-costs").
[[nodiscard]] const char* SocioEconomicChartName(int i);

}  // namespace ecoresults
