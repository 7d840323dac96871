// "Demonstration of RAM - computations" (dialog 1500): the six steps of the rapid
// assessment of the analysed case, read from its intensities and RAM result (nothing is
// computed): the step-1 table of an area chosen on the bay, the step-2 table of a
// species, the per-area values of steps 3 to 5 (dialog 1600), the maps of steps 4 and 5
// and the population risk values of step 6; the chart pictures open "RAM results"
// (3900), for step 1 through the choice of a disturbance (3300). It opens at step 6
// with the common heart-urchin selected.
#pragma once

#include <filesystem>
#include <optional>

#include "common/export/workbook.h"
#include "common/map/ui/map_window.h"
#include "common/ui/adaptive_dialog.h"
#include "ecology/model/eco_case.h"
#include "ecology/results/ram_step_table_dialog.h"
#include "ecology/results/ram_steps.h"
#include "ecology/results/ram_view_state.h"

namespace ecoresults {

class RamDemoDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 1500;
    enum ControlId : int {
        kFirstStep = 101,     // radios 101 ... 106
        kFirstSpecies = 107,  // radios 107 ... 110
        kLegendLow = 112,
        kFirstLegendBox = 113,  // boxes 113 ... 117
        kCharts = 118,
        kLegendFrame = 119,
        kFirstLegendLabel = 120,  // labels 120 ... 124 after 112
        kTable = 125,
        kMapPlace = 126,
        kBay = 127,
        kAreaA = 128,
        kBack = 129,
        kAreaB = 130,  // 130 ... 133: areas B ... E
        kIntensityCharts = 134,
        kSpeciesFrame = 137,
        kStepFrame = 138,
        kPopulationRisk = 139,
        kDistributionCharts = 140,
        kHelp = 111,
    };

    // `mapDirectory`: where KAVRA.MOS is looked for (by default where the map looks).
    RamDemoDialog(const ecology::EcoCase& analysed, const ecology::EcoCase& base,
                  RamViewState& state, QWidget* parent = nullptr,
                  const std::optional<std::filesystem::path>& mapDirectory = {});

    [[nodiscard]] maps::MapWindow* Map() const { return map_; }
    // Selects a step or species radio as the user does.
    void Select(int radio);
    // The area pictures (0 ... 4) and the back picture.
    void ShowArea(int area);
    void ShowBay();
    // Whether steps 3 to 5 run dialog 1600 (not when the views are only drawn).
    void SetRunsStepTables(bool on) { runsStepTables_ = on; }
    // What dialog 1600's "Export..." writes as its provenance.
    void SetProvenance(exporting::ProvenanceSource provenance) {
        provenance_ = std::move(provenance);
    }

  private:
    void ShowStep();
    void ShowMap(int step, int species);
    // Grid 125 with `columns` and `rows`.
    void ShowTable(const RamTableColumns& columns, const std::vector<RamTableRow>& rows);
    void RunStepTable();
    void RunCharts();

    const ecology::EcoCase& analysed_;
    const ecology::EcoCase& base_;
    RamViewState& state_;
    exporting::ProvenanceSource provenance_;
    maps::MapWindow* map_ = nullptr;
    std::int16_t step_ = 5;     // the radio k of 101 + k
    std::int16_t species_ = 0;  // the radio k of 107 + k
    StepView view_;             // what the step shows
    bool runsStepTables_ = true;
};

}  // namespace ecoresults
