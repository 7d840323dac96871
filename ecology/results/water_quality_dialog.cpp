/*
 * Fills the water quality dialog once, in its constructor: the standards, the table per area, the
 * three maps and their legends. Table and maps are drawn from the same WaterQuality value, and the
 * legends take their colours from the maps' own lists, so they agree with each other.
 */
#include "ecology/results/water_quality_dialog.h"

#include "common/ui/data_table.h"
#include "ecology/model/ram_labels.h"

namespace ecoresults {
namespace {

// The maps' places in WaterQualityMapKind order.
constexpr int kMapIds[3] = {WaterQualityDialog::kOilMap, WaterQualityDialog::kTbtMap,
                            WaterQualityDialog::kPcbMap};

}  // namespace

WaterQualityDialog::WaterQualityDialog(const ecology::EcoCase& c, QWidget* parent,
                                       const std::optional<std::filesystem::path>& mapDirectory)
    : ui::AdaptiveDialog(kDialogId, parent) {
    Bind(kTbtGeneral, standards_[0]);
    Bind(kTbtMarinePark, standards_[1]);
    Bind(kPcbGeneral, standards_[2]);
    Bind(kPcbMarinePark, standards_[3]);
    // Comes after the bindings, so that the four standards reach their controls.
    TransferToControls();

    const WaterQuality q = WaterQualityOf(c);
    ui::DataTable* grid = Grid(kGrid);
    grid->SetCellEditing(false);
    for (int a = 0; a < ecology::kAreaCount; ++a) {
        const AreaWaterQuality& v = q[static_cast<std::size_t>(a)];
        // The cells follow the Column order, with PCB before TBT.
        grid->AppendRow({std::string(ecology::kRamAreaNames[static_cast<std::size_t>(a)]), v.pcb,
                         v.tbt, v.oilPercent});
    }

    const std::array<WaterQualityMap, 3> shown = WaterQualityMaps(q);
    // One index serves kMapIds, `shown` and maps_, so all three must keep the WaterQualityMapKind
    // order.
    for (std::size_t k = 0; k < shown.size(); ++k) {
        maps_[k] = maps::MapWindow::CreateEcology(this);
        PlaceOver(kMapIds[k], *maps_[k]);
        maps_[k]->SetUp(mapDirectory, GetAdaptation().FactorX());
        (void)maps_[k]->SetColours(1, shown[k].colours);
        (void)maps_[k]->SetAreaValues(shown[k].values);
        maps_[k]->show();
    }
    // One box for each class: the oil map must have at least as many colours as kOilLegend has
    // boxes, here five.
    const std::vector<maps::MapColour>& oil = shown[kOilMapKind].colours;
    for (std::size_t i = 0; i < kOilLegend.size(); ++i)
        PaintControl(kOilLegend[i], Qt::black, maps::ToQColor(oil[i]));
    // The PCB map uses the same two colours, so one pair of samples explains both maps: colour 1
    // is red, colour 0 blue.
    const std::vector<maps::MapColour>& standard = shown[kTbtMapKind].colours;
    PaintControl(kViolationSample, Qt::white, maps::ToQColor(standard[1]));
    PaintControl(kNoViolationSample, Qt::white, maps::ToQColor(standard[0]));
}

// Takes a control id, not a map kind: kPcbMap gives maps_[2]. An id that is not a map's gives
// null.
maps::MapWindow* WaterQualityDialog::Map(int id) const {
    for (int k = 0; k < 3; ++k) {
        if (kMapIds[k] == id)
            return maps_[static_cast<std::size_t>(k)];
    }
    return nullptr;
}

}  // namespace ecoresults
