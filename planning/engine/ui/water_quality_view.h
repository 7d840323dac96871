// "Water quality" (dialog 4800): the seven water-quality locations of a case coloured by
// the concentration of one pollutant against its standard (v = 0.8 x concentration /
// standard, one colour class per quarter of the standard, the last at or above it), with
// a legend of the class limits. TSS is shown first. The view evaluates its case again for
// the concentrations (a case keeps its results only).
#pragma once

#include <cstdint>

#include "planning/data/case.h"
#include "planning/engine/calculator.h"
#include "planning/engine/ui/map_dialog.h"

namespace engine_ui {

class WaterQualityView : public MapDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 4800;
    enum ControlId : int {
        kTss = 102,  // radios 102-106 in pollutant order
        kFirstLegendText = 107,
        kFirstLegendBox = 112,
        kLegendFrame = 117,
    };

    WaterQualityView(const engine::Calculator& calculator, const planning::Case& shown,
                     const std::optional<std::filesystem::path>& mapDirectory = {},
                     QWidget* parent = nullptr);

    void ShowPollutant(int pollutant);
    [[nodiscard]] int ShownPollutant() const { return pollutant_; }
    // The seven values given to the sector layer for `pollutant`, location order.
    [[nodiscard]] std::array<double, engine::kLocations> SectorValues(int pollutant) const;
    // A legend limit: two decimals (halves to even), trailing zeros and point removed.
    [[nodiscard]] static QString LegendText(double value);

  private:
    engine::Concentrations concentrations_{};
    std::int16_t pollutant_ = 0;
};

}  // namespace engine_ui
