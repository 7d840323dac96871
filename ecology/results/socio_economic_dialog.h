// "Socio-economic development" (dialog 1900): the four charts of the analysed case
// against its base case, each on one of the dialog's frames. Opened only once the chart
// server is open.
#pragma once

#include <array>

#include "common/charts/ui/chart_window.h"
#include "common/ui/adaptive_dialog.h"
#include "ecology/model/eco_case.h"
#include "ecology/results/socio_economic_charts.h"

namespace ecoresults {

class SocioEconomicDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 1900;
    enum ControlId : int {
        kGrpFrame = 102,
        kJobsFrame = 104,
        kPrivateFrame = 101,
        kGovernmentFrame = 103
    };

    SocioEconomicDialog(const ecology::EcoCase& analysed, const ecology::EcoCase& base,
                        QWidget* parent = nullptr);

    // Chart i (SocioEconomicChart order); null when it could not be placed.
    [[nodiscard]] charts::ChartWindow* Chart(int i) const {
        return charts_[static_cast<std::size_t>(i)];
    }

  private:
    std::array<charts::ChartWindow*, kSocioEconomicChartCount> charts_{};
};

}  // namespace ecoresults
