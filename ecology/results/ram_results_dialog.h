// "RAM results" (dialog 3900): the charts of the current RAM step, the analysed case
// beside its base case, each on its frame (RamResultsLayout); the frames are hidden
// afterwards. And
// "Disturbance intensity - Graphical output" (dialog 3300), which shows the intensity
// charts of one disturbance at a time and stays open for the next choice.
#pragma once

#include <vector>

#include "common/charts/ui/chart_window.h"
#include "common/ui/adaptive_dialog.h"
#include "ecology/model/eco_case.h"
#include "ecology/results/ram_view_state.h"

namespace ecoresults {

class RamResultsDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 3900;

    RamResultsDialog(const ecology::EcoCase& analysed, const ecology::EcoCase& base,
                     const RamViewState& state, QWidget* parent = nullptr);

    [[nodiscard]] const std::vector<charts::ChartWindow*>& Charts() const { return charts_; }

  private:
    std::vector<charts::ChartWindow*> charts_;
};

class DisturbanceChartDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 3300;
    enum ControlId : int { kTbt = 101, kPcb, kOil, kSand, kBeamtrawl };

    DisturbanceChartDialog(const ecology::EcoCase& analysed, const ecology::EcoCase& base,
                           RamViewState& state, QWidget* parent = nullptr);
};

}  // namespace ecoresults
