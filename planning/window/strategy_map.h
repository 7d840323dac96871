// The strategy map (area 166 of the strategy and case dialogs): a picture of the area
// with one marker per measure of the strategy shown (markers 106-132, chosen by
// planning::ShownMarkers). The map only shows; clicks on it do nothing.
#pragma once

#include <vector>

#include <QWidget>

#include "planning/data/strategy.h"

namespace workbench {

class StrategyMap : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kAreaId = 166;

    // Fills `area` (the dialog's map control); no marker is shown at first.
    explicit StrategyMap(QWidget* area);

    // The markers of `s`; null hides them all.
    void Show(const planning::Strategy* s);
    [[nodiscard]] const std::vector<int>& Shown() const { return shown_; }
    [[nodiscard]] bool IsShown(int marker) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<int> shown_;
};

}  // namespace workbench
