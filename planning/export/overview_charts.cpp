/*
 * Turns the overview's rows into one bar chart per headline result. The row of the base case is
 * looked up once and decides the form of every chart: with it the bars are differences in two
 * stacked series, without it plain values in one.
 */
#include "planning/export/overview_charts.h"

#include <algorithm>

namespace workbench {

std::array<charts::ChartModel, kOverviewResults> OverviewCharts(
    const std::vector<OverviewRow>& rows) {
    const auto base = std::find_if(rows.begin(), rows.end(), [](const OverviewRow& r) {
        return r.names[0] == planning::kBaseCaseName;
    });
    const bool hasBase = base != rows.end();
    std::array<charts::ChartModel, kOverviewResults> out;
    for (std::size_t k = 0; k < kOverviewResults; ++k) {
        std::vector<double> data;
        std::vector<std::string> labels;
        for (const OverviewRow& r : rows) {
            // Compares addresses, not names: just the row found above is skipped, and a second row
            // of the same name would still get its bar.
            if (hasBase && &r == &*base)
                continue;
            labels.push_back(r.names[0]);
            if (!hasBase) {
                data.push_back(r.values[k]);
                continue;
            }
            const double difference = r.values[k] - base->values[k];
            // With a base value of 10, a value of 12 gives 2: the pair pushed is 2, 0 where higher
            // is better and 0, 2 where lower is. No difference gives 0, 0.
            const bool better =
                kOverviewColumns[k].higherIsBetter ? difference > 0 : difference < 0;
            data.push_back(better ? difference : 0.0);
            data.push_back(better ? 0.0 : difference);
        }
        // Counted from the labels, because with a base case the data hold two numbers per point.
        const int points = static_cast<int>(labels.size());
        charts::ChartModel m =
            hasBase ? charts::MakeChart(points, 2, std::move(data), std::move(labels),
                                        {"Better", "Worse"}, {}, charts::kStackedBars)
                    : charts::MakeChart(points, 1, std::move(data), std::move(labels), {"Value"},
                                        {}, charts::kGroupedBars);
        if (hasBase)
            m.colours = {kBetterColour, kWorseColour};
        m.verticalLabels = true;
        out[k] = std::move(m);
    }
    return out;
}

}  // namespace workbench
