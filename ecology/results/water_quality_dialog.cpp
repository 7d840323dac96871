/*
 * Fills the whole dialog in its constructor from a single WaterQuality, which feeds both the table
 * and the three maps, so they show the same figures. The colour ramps given to the maps also paint
 * the legend boxes, which keeps the legends true to the maps. Afterwards Map only finds a map
 * window by its control id.
 */
#include "ecology/results/water_quality_dialog.h"

#include "common/map/map_colour.h"
#include "common/ui/data_table.h"

namespace ecoresults {
namespace {

// The order oil, TBT, PCB is shared with values and maps_ in the code below, where index 0 selects
// the oil map's ramp.
constexpr int kMapIds[3] = {WaterQualityDialog::kOilMap, WaterQualityDialog::kTbtMap,
                            WaterQualityDialog::kPcbMap};

// Ramp B': hue 2/3 - 2i / (3 (n - 1)); with 2 colours blue, then red.
std::vector<maps::MapColour> RampBPrime(int n) {
    std::vector<maps::MapColour> colours;
    // n must be at least 2, because n - 1 is a divisor. For n = 2 the hues are 2/3 and 0.
    for (int i = 0; i < n; ++i)
        colours.push_back(maps::ColourFromHsl(2.0 / 3.0 - 2.0 * i / (3.0 * (n - 1)), 1, 0.5));
    return colours;
}

}  // namespace

WaterQualityDialog::WaterQualityDialog(const ecology::EcoCase& c, QWidget* parent,
                                       const std::optional<std::filesystem::path>& mapDirectory)
    : ui::AdaptiveDialog(kDialogId, parent) {
    Bind(kTbtGeneral, standards_[0]);
    Bind(kTbtMarinePark, standards_[1]);
    Bind(kPcbGeneral, standards_[2]);
    Bind(kPcbMarinePark, standards_[3]);
    // Comes after the four bindings, so that the standards are shown.
    TransferToControls();

    const WaterQuality q = WaterQualityOf(c);
    ui::DataTable* grid = Grid(kGrid);
    grid->SetCellEditing(false);
    grid->SetColumnTitle(kPcbColumn, "PCB");
    grid->SetColumnTitle(kTbtColumn, "TBT");
    grid->SetColumnTitle(kOilColumn, "Oil(%)");
    const char* const areas[] = {"A", "B", "C", "D", "E"};
    for (int a = 0; a < ecology::kAreaCount; ++a) {
        const AreaWaterQuality& v = q[static_cast<std::size_t>(a)];
        // The values follow the Column enum, with PCB before TBT, not the member order of
        // AreaWaterQuality.
        grid->AppendRow({std::string(areas[a]), v.pcb, v.tbt, v.oilPercent});
    }

    // Ratio of the dialog's actual width to its design width, for example 900 / 600 = 1.5; the
    // cast prevents an integer division that would give 1.
    const double sx = static_cast<double>(GetAdaptation().targetX) / GetAdaptation().designX;
    const std::vector<maps::MapColour> rampA = *maps::RampA(5);
    const std::vector<maps::MapColour> rampB = RampBPrime(2);
    const ecology::AreaValues values[3] = {OilMapValues(q), TbtMapValues(q), PcbMapValues(q)};
    for (int k = 0; k < 3; ++k) {
        auto* map = maps::MapWindow::CreateEcology(this);
        // The placeholder control only supplies the rectangle and is then hidden behind the map
        // that takes its place.
        map->setGeometry(ControlRect(kMapIds[k]));
        ShowControl(kMapIds[k], false);
        // Set up first: the zoom below multiplies the value the map has at that point.
        map->SetUp(mapDirectory);
        (void)map->SetZoom(map->Zoom() * sx);
        (void)map->SetColours(1, k == 0 ? rampA : rampB);
        (void)map->SetAreaValues(values[k]);
        map->show();
        maps_[static_cast<std::size_t>(k)] = map;
    }
    // Box i takes ramp colour i, so kOilLegend must list the boxes from the lowest class up and be
    // no longer than the ramp.
    for (std::size_t i = 0; i < kOilLegend.size(); ++i)
        PaintControl(kOilLegend[i], Qt::black, maps::ToQColor(rampA[i]));
    // Index 1 is the red of values from 0.5 up, index 0 the blue below it.
    PaintControl(kViolationSample, Qt::white, maps::ToQColor(rampB[1]));
    PaintControl(kNoViolationSample, Qt::white, maps::ToQColor(rampB[0]));
}

maps::MapWindow* WaterQualityDialog::Map(int id) const {
    for (int k = 0; k < 3; ++k) {
        if (kMapIds[k] == id)
            return maps_[static_cast<std::size_t>(k)];
    }
    // An id that is not one of the three maps gives null.
    return nullptr;
}

}  // namespace ecoresults
