/*
 * Builds the four chart models that compare an analysed case with its base case. Three of them
 * come from SectorChart, which reads one result field for four sectors; the government chart is
 * put together directly from one criterion of each case. The analysed case comes first throughout,
 * in data, labels and legends.
 */
#include "ecology/results/socio_economic_charts.h"

#include <string>
#include <vector>

namespace ecoresults {
namespace {

// The order must match the `cases` array in SocioEconomicCharts: analysed, then base.
const std::vector<std::string> kCases = {"Current case", "Base case"};

// The activities along the axis, the two cases side by side, each activity to its own
// scale: fishing's 32 against 40 reads as plainly as a harbour's thousands.
charts::ChartModel SectorChart(const ecology::EcoCase* cases[2],
                               const ecology::SectorValues ecology::EcoCaseResults::*field,
                               const std::array<int, 4>& sectors, std::vector<std::string> labels,
                               const char* title) {
    // The values run point by point with both cases together: fishing of the analysed case,
    // fishing of the base case, then sand extraction of each, and so on, eight in all.
    std::vector<double> data;
    for (int sector : sectors) {
        for (int c = 0; c < 2; ++c)
            data.push_back((cases[c]->Results().*field)[static_cast<std::size_t>(sector)]);
    }
    charts::ChartModel m =
        charts::MakeChart(4, 2, std::move(data), std::move(labels), kCases,
                          charts::PadTitle(title, kSocioEconomicTitleWidth), charts::kGroupedBars);
    m.ownScales = true;
    m.valueLabels = true;
    m.scaleNote = "each activity to its own scale";
    return m;
}

}  // namespace

std::array<charts::ChartModel, kSocioEconomicChartCount> SocioEconomicCharts(
    const ecology::EcoCase& analysed, const ecology::EcoCase& base) {
    const ecology::EcoCase* cases[2] = {&analysed, &base};
    using ecology::EcoCaseResults;
    // Sectors and labels are matched by position alone, so a change to one list needs the same
    // change in the other.
    const std::array<int, 4> earning = {ecology::kFishing, ecology::kSandExtraction,
                                        ecology::kHarbour, ecology::kTourism};
    const std::vector<std::string> earningLabels = {"Fishing", "SandExt", "Harbour", "Tourism"};
    std::array<charts::ChartModel, kSocioEconomicChartCount> result;
    result[kGrpChart] = SectorChart(cases, &EcoCaseResults::SectorGRP, earning, earningLabels,
                                    "Contribution of CZM activities to GRP(mln$/year)");
    result[kJobsChart] = SectorChart(cases, &EcoCaseResults::SectorJobs, earning, earningLabels,
                                     "Contribution to employment (jobs)");
    // Takes its own list of sectors: shipping and industry appear here in place of harbour and
    // tourism.
    result[kPrivateCostsChart] = SectorChart(
        cases, &EcoCaseResults::SectorPrivateCosts,
        {ecology::kShipping, ecology::kFishing, ecology::kSandExtraction, ecology::kIndustry},
        {"Shipping", "Fishing", "SandExt", "Industry"},
        "Costs environmental measures for private sector (mln$/year)");
    // A reference into the array, so the chart is built in place. Here the cases are the two
    // points of a single set, so kCases labels the axis and the legend has one text per point.
    charts::ChartModel& government = result[kGovernmentChart];
    government =
        charts::MakeChart(2, 1,
                          {analysed.Criteria()[ecology::kGovernmentMeasureCosts],
                           base.Criteria()[ecology::kGovernmentMeasureCosts]},
                          kCases, {"Costs - Current case", "Costs - Base case"},
                          charts::PadTitle("Costs CZM strategies for government (mln$/year)",
                                           kSocioEconomicTitleWidth),
                          charts::kGroupedBars);
    government.valueLabels = true;
    return result;
}

// The names follow the SocioEconomicChart order and become file names, such as "grp.png". An index
// outside 0 to 3 gives an empty string, not null.
const char* SocioEconomicChartName(int i) {
    static const char* const names[] = {"grp", "jobs", "private-costs", "government-costs"};
    return i >= 0 && i < kSocioEconomicChartCount ? names[i] : "";
}

}  // namespace ecoresults
