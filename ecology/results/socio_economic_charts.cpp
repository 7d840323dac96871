/*
 * Turns the results of an analysed case and its base case into four chart models. SectorChart
 * builds three of them by reading one per-sector result field of both cases through a member
 * pointer, while the government chart takes one criterion from each case directly. The analysed
 * case comes first throughout, and the values, the labels in kCases and the legends must keep that
 * order to stay matched.
 */
#include "ecology/results/socio_economic_charts.h"

#include <string>
#include <vector>

namespace ecoresults {
namespace {

// Same order as the cases array in SocioEconomicCharts: index 0 is the analysed case, index 1 the
// base case.
const std::vector<std::string> kCases = {"Current case", "Base case"};

// Legend entry k must name sector k of the sectors argument, since the two lists are matched by
// position only.
charts::ChartModel SectorChart(const ecology::EcoCase* cases[2],
                               const ecology::SectorValues ecology::EcoCaseResults::*field,
                               const std::array<int, 4>& sectors, std::vector<std::string> legend,
                               const char* title) {
    std::vector<double> data;
    // The values go in case by case, four sectors each, so sector position k of case p lands at 4p
    // + k: the base case's third sector is at index 6.
    for (int p = 0; p < 2; ++p) {
        const ecology::SectorValues& values = cases[p]->Results().*field;
        for (int sector : sectors)
            data.push_back(values[static_cast<std::size_t>(sector)]);
    }
    return charts::MakeChart(2, 4, std::move(data), kCases, std::move(legend),
                             charts::PadTitle(title, kSocioEconomicTitleWidth),
                             charts::kStackedBars);
}

}  // namespace

std::array<charts::ChartModel, kSocioEconomicChartCount> SocioEconomicCharts(
    const ecology::EcoCase& analysed, const ecology::EcoCase& base) {
    const ecology::EcoCase* cases[2] = {&analysed, &base};
    using ecology::EcoCaseResults;
    // This order also fixes the order of earningLegend below; change both together. The array
    // holds sector numbers, not positions, so the sectors picked need not be adjacent in
    // SectorValues.
    const std::array<int, 4> earning = {ecology::kFishing, ecology::kSandExtraction,
                                        ecology::kHarbour, ecology::kTourism};
    const std::vector<std::string> earningLegend = {"Fishing", "SandExt", "Harbour", "Tourism"};
    std::array<charts::ChartModel, kSocioEconomicChartCount> result;
    // Results are stored by enum value, which keeps them in step with the names in
    // SocioEconomicChartName.
    result[kGrpChart] = SectorChart(cases, &EcoCaseResults::SectorGRP, earning, earningLegend,
                                    "Contribution of CZM activities to GRP(mln$/year)");
    result[kJobsChart] = SectorChart(cases, &EcoCaseResults::SectorJobs, earning, earningLegend,
                                     "Contribution to employment (jobs)");
    result[kPrivateCostsChart] = SectorChart(
        cases, &EcoCaseResults::SectorPrivateCosts,
        {ecology::kShipping, ecology::kFishing, ecology::kSandExtraction, ecology::kIndustry},
        {"Shipping", "Fishing", "SandExt", "Industry"},
        "Costs environmental measures for private sector (mln$/year)");
    // Two values only, one per case: these costs are a single criterion with no split by sector,
    // hence grouped bars instead of stacked ones.
    result[kGovernmentChart] =
        charts::MakeChart(2, 1,
                          {analysed.Criteria()[ecology::kGovernmentMeasureCosts],
                           base.Criteria()[ecology::kGovernmentMeasureCosts]},
                          kCases, {"Costs - Current case", "Costs - Base case"},
                          charts::PadTitle("Costs CZM strategies for government (mln$/year)",
                                           kSocioEconomicTitleWidth),
                          charts::kGroupedBars);
    return result;
}

const char* SocioEconomicChartName(int i) {
    static const char* const names[] = {"grp", "jobs", "private-costs", "government-costs"};
    // An index outside 0 to 3 gives an empty string instead of reading past the array.
    return i >= 0 && i < kSocioEconomicChartCount ? names[i] : "";
}

}  // namespace ecoresults
