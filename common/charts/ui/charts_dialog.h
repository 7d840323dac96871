// A dialog of charts only: its layout's frames, each covered by a chart (framed_chart.h).
// A chart without a title of its own takes its frame's caption. Every chart has the
// chart window's menu (copy, save picture, print); OK closes.
#pragma once

#include <vector>

#include "common/charts/ui/chart_window.h"
#include "common/ui/adaptive_dialog.h"

namespace charts {

struct FramedModel {
    int frame = 0;  // the frame control the chart covers
    ChartModel model;
};

class ChartsDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    ChartsDialog(int dialogId, std::vector<FramedModel> charts, QWidget* parent = nullptr);

    // In the order given; null where a frame could not hold a chart.
    [[nodiscard]] const std::vector<ChartWindow*>& Charts() const { return charts_; }

  private:
    std::vector<ChartWindow*> charts_;
};

}  // namespace charts
