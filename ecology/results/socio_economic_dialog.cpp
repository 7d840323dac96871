/*
 * Does all its work in the constructor: it hides the placeholder frames, computes the chart models
 * and puts a chart window in the rectangle of each frame.
 */
#include "ecology/results/socio_economic_dialog.h"

#include "common/charts/ui/chart_server.h"
#include "common/charts/ui/framed_chart.h"
#include "common/ui/wait_cursor.h"

namespace ecoresults {

SocioEconomicDialog::SocioEconomicDialog(const ecology::EcoCase& analysed,
                                         const ecology::EcoCase& base, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent) {
    const ui::WaitCursor wait;
    // Maps chart i to its frame, as the control ids do not follow the chart order.
    const int frames[kSocioEconomicChartCount] = {kGrpFrame, kJobsFrame, kPrivateFrame,
                                                  kGovernmentFrame};
    for (int id : frames)
        ShowControl(id, false);
    // Without the server the frames stay hidden and each entry of charts_ stays null.
    if (!charts::ChartServerOpen())
        return;
    auto models = SocioEconomicCharts(analysed, base);
    for (int i = 0; i < kSocioEconomicChartCount; ++i) {
        charts_[static_cast<std::size_t>(i)] = charts::CreateFramedChart(
            *this, ControlRect(frames[i]), std::move(models[static_cast<std::size_t>(i)]));
    }
}

}  // namespace ecoresults
