/*
 * Chooses the RAM charts for the current step and runs the two dialogs that show them.
 * RamResultsLayout turns the view state into pairs of frame and chart, and RamResultsDialog makes
 * a chart window on each of those frames. DisturbanceChartDialog stores the clicked disturbance in
 * the same state before it opens RamResultsDialog, because the layout reads the choice from there.
 */
#include "ecology/results/ram_results_dialog.h"

#include "common/charts/ui/chart_server.h"
#include "common/charts/ui/framed_chart.h"
#include "common/ui/wait_cursor.h"
#include "ecology/results/ram_charts.h"
#include "ecology/results/ram_steps.h"

namespace ecoresults {

namespace {
// The ids must stay consecutive from kTopRight to kLowerHalf, because the constructor hides the
// frames by counting through that range.
enum Frame : int {
    kTopRight = 101,
    kTopLeft = 102,
    kBottomLeft = 103,
    kMiddleLeft = 104,
    kMiddleRight = 105,
    kWhole = 106,
    kUpperHalf = 107,
    kLowerHalf = 108,
};
}  // namespace

std::vector<PlacedRamChart> RamResultsLayout(const RamViewState& state) {
    switch (state.RamStep) {
        case kStepBay:
            if (state.BayView)
                return {{kWhole, kBayPopulationRisk}};
            return {{kUpperHalf, kCurrentDistribution}, {kLowerHalf, kExpectedDistribution}};
        case kStepDistribution:
            return {{kWhole, kCurrentDistribution}};
        case kStepRiskPerArea:
            return {{kUpperHalf, kRiskPerArea}, {kLowerHalf, kRiskPerAreaBase}};
        case kStepIntegrated:
            return {{kTopLeft, kIntegratedSurvival},
                    {kMiddleLeft, kIntegratedSurvivalBase},
                    {kTopRight, kIntegratedReproduction},
                    {kMiddleRight, kIntegratedReproductionBase}};
        case kStepEffects:
            return {{kTopLeft, kSurvivalFromDisturbance},
                    {kMiddleLeft, kSurvivalFromDisturbanceBase},
                    {kTopRight, kReproductionFromDisturbance},
                    {kMiddleRight, kReproductionFromDisturbanceBase}};
        case kStepIntensities: {
            // The base chart must directly follow its analysed chart in the catalogue, hence
            // analysed + 1 below. A negative index gives an empty layout.
            const int analysed = IntensityChart(state.DisturbanceChoice, false);
            if (analysed < 0)
                return {};
            return {{kUpperHalf, analysed}, {kLowerHalf, analysed + 1}};
        }
        default:
            return {};
    }
}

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
    // The frames only lend their rectangles to the charts, so they are hidden last, and also when
    // no chart was made.
    for (int id = kTopRight; id <= kLowerHalf; ++id)
        ShowControl(id, false);
}

DisturbanceChartDialog::DisturbanceChartDialog(const ecology::EcoCase& analysed,
                                               const ecology::EcoCase& base, RamViewState& state,
                                               QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent) {
    // Drops the choice of an earlier visit until a button is clicked.
    state.DisturbanceChoice = 0;
    for (int id = kTbt; id <= kBeamtrawl; ++id) {
        // The handler keeps references, so both cases and the state must outlive this dialog.
        OnClick(id, [this, id, &analysed, &base, &state] {
            // Ids 101 to 105 become choices 1 to 5, so kOil (103) gives 3. These are not the type
            // indexes of the RAM result, where oil is 3 but PCB is 4.
            state.DisturbanceChoice = static_cast<std::int16_t>(id - kTbt + 1);
            if (!charts::ChartServerOpen())
                return;
            RamResultsDialog results(analysed, base, state, this);
            results.Run();
        });
    }
}

}  // namespace ecoresults
