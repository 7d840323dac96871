/*
 * Fills dialog 3900 with the charts of the current RAM step, and lets dialog 3300 open it for one
 * disturbance after another. The two are joined by the view state: 3300 writes DisturbanceChoice,
 * and 3900 hands the state to RamResultsLayout, which names the charts and their frames.
 */
#include "ecology/results/ram_results_dialog.h"

#include "common/charts/ui/chart_server.h"
#include "common/charts/ui/framed_chart.h"
#include "common/ui/wait_cursor.h"
#include "ecology/results/ram_chart_layout.h"
#include "ecology/results/ram_charts.h"

namespace ecoresults {

RamResultsDialog::RamResultsDialog(const ecology::EcoCase& analysed, const ecology::EcoCase& base,
                                   const RamViewState& state, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent) {
    const ui::WaitCursor wait;
    if (charts::ChartServerOpen()) {
        auto models = RamCharts(analysed.Results(), base.Results());
        for (const PlacedRamChart& p : RamResultsLayout(state)) {
            if (charts::ChartWindow* chart = charts::CreateFramedChart(
                    *this, ControlRect(p.frame), models[static_cast<std::size_t>(p.chart)]))
                charts_.push_back(chart);
        }
    }
    // Hidden only after the layout has read their rectangles, and also when no chart was made.
    for (int id = kFrameTopRight; id <= kFrameLowerHalf; ++id)
        ShowControl(id, false);
}

DisturbanceChartDialog::DisturbanceChartDialog(const ecology::EcoCase& analysed,
                                               const ecology::EcoCase& base, RamViewState& state,
                                               QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent) {
    state.DisturbanceChoice = 0;
    for (int id = kTbt; id <= kBeamtrawl; ++id) {
        OnClick(id, [this, id, &analysed, &base, &state] {
            // The choice counts from 1 in radio order: kOil is 103 and gives 3. It must be set
            // before the results dialog is built, whose constructor reads it.
            state.DisturbanceChoice = static_cast<std::int16_t>(id - kTbt + 1);
            if (!charts::ChartServerOpen())
                return;
            RamResultsDialog results(analysed, base, state, this);
            results.Run();
        });
    }
}

}  // namespace ecoresults
