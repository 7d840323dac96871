// "Water quality" (dialog 2800): the analysed case's PCB and TBT concentrations and oil
// slick fraction per area, three maps of the bay coloured by them (a concentration map
// red where the general standard is reached, the oil map in five classes of half a per
// cent), their legends and the standards. A missing map file leaves its map empty.
#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include "common/map/ui/map_window.h"
#include "common/ui/adaptive_dialog.h"
#include "ecology/model/eco_case.h"
#include "ecology/results/water_quality.h"

namespace ecoresults {

class WaterQualityDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 2800;
    enum ControlId : int {
        kGrid = 101,
        kTbtMap = 107,
        kPcbMap = 112,
        kOilMap = 111,
        kViolationSample = 148,
        kNoViolationSample = 149,
        kTbtGeneral = 116,
        kTbtMarinePark = 117,
        kPcbGeneral = 118,
        kPcbMarinePark = 119,
    };
    // The oil legend's boxes in class order.
    static constexpr std::array<int, 5> kOilLegend = {104, 105, 106, 108, 109};
    enum Column : int { kAreaColumn = 0, kPcbColumn, kTbtColumn, kOilColumn };

    // `mapDirectory`: where KAVRA.MOS is looked for (by default where the map looks).
    WaterQualityDialog(const ecology::EcoCase& c, QWidget* parent = nullptr,
                       const std::optional<std::filesystem::path>& mapDirectory = {});

    [[nodiscard]] maps::MapWindow* Map(int id) const;

  private:
    std::array<double, 4> standards_{kTbtGeneralStandard, kTbtMarineParkStandard,
                                     kPcbGeneralStandard, kPcbMarineParkStandard};
    std::array<maps::MapWindow*, 3> maps_{};
};

}  // namespace ecoresults
