/*
 * Colours the map's locations by one pollutant's concentration relative to its standard and labels
 * the legend to match. The constructor fetches the concentrations once, and each later choice only
 * reads them. Radio clicks and the first display both go through ShowPollutant, which keeps the
 * radio, the map and the legend in step.
 */
#include "planning/engine/ui/water_quality_view.h"

#include <cmath>

#include "planning/engine/water_quality_model.h"

namespace engine_ui {

namespace {
constexpr std::array<const char*, engine::kPollutants> kLegendTitles = {
    "TSS ppm", "Toxics ppb", "FC #/ml", "Oil ppb", "Nutrients ppm"};
}

WaterQualityView::WaterQualityView(const engine::Calculator& calculator,
                                   const planning::Case& shown,
                                   const std::optional<std::filesystem::path>& mapDirectory,
                                   QWidget* parent)
    : MapDialog(kDialogId, true, false, mapDirectory, parent) {
    calculator.GetConcentrations(shown, concentrations_);
    std::vector<int> radios;
    for (int p = 0; p < engine::kPollutants; ++p)
        radios.push_back(kTss + p);
    BindRadioGroup(radios, pollutant_);
    for (int p = 0; p < engine::kPollutants; ++p)
        OnClick(kTss + p, [this, p] { ShowPollutant(p); });
    // Without this layer the legend boxes are not painted here, and a list of fewer than five
    // colours paints only the first boxes.
    if (const maps::MapLayer* sectors = Map().Layer(3)) {
        for (int k = 0; k < 5 && k < static_cast<int>(sectors->colours.size()); ++k) {
            PaintControl(kFirstLegendBox + k, Qt::black,
                         maps::ToQColor(sectors->colours[static_cast<std::size_t>(k)]));
        }
    }
    ShowPollutant(engine::kTss);
}

std::array<double, engine::kLocations> WaterQualityView::SectorValues(int pollutant) const {
    std::array<double, engine::kLocations> v{};
    const double standard = engine::kWaterQualityStandards[static_cast<std::size_t>(pollutant)];
    for (int l = 0; l < engine::kLocations; ++l) {
        // Concentrations lie location by location: with 5 pollutants, pollutant 3 at location 2 is
        // element 13. The factor maps a concentration equal to the standard to 0.8 and one at half
        // of it to 0.4.
        v[static_cast<std::size_t>(l)] =
            0.8 * concentrations_[static_cast<std::size_t>(l * engine::kPollutants + pollutant)] /
            standard;
    }
    return v;
}

QString WaterQualityView::LegendText(double value) {
    // In the default rounding mode 0.125 becomes 0.12. The two fixed decimals guarantee a point,
    // which keeps the loop from eating zeros of the whole part: 10.00 shrinks to "10." and then to
    // "10".
    QString text = QString::number(std::nearbyint(value * 100.0) / 100.0, 'f', 2).trimmed();
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

void WaterQualityView::ShowPollutant(int pollutant) {
    if (pollutant < 0 || pollutant >= engine::kPollutants)
        return;
    pollutant_ = static_cast<std::int16_t>(pollutant);
    TransferToControls();
    const auto values = SectorValues(pollutant);
    Map().SetSectorValues(values);
    SetControlText(kLegendFrame, kLegendTitles[static_cast<std::size_t>(pollutant)]);
    SetControlText(kFirstLegendText, "0");
    const double standard = engine::kWaterQualityStandards[static_cast<std::size_t>(pollutant)];
    // With a standard of 10 the limits after the 0 read 2.5, 5, 7.5 and 10.
    for (int k = 1; k <= 4; ++k)
        SetControlText(kFirstLegendText + k, LegendText(k * standard / 4.0));
}

}  // namespace engine_ui
