// The tables and map values of the RAM demonstration (dialogs 1500 and 1600), read
// from a computed case's intensities and RAM result: the step-1 table of an area
// (intensities by activity, grouped by disturbance with their totals), the step-2
// table of a species (survival and reproduction from each disturbance, per area), the
// per-area summary of steps 3 to 5, and the values and legend of the maps of steps 4
// and 5. A value that is not finite (constants outside the library's domain) is kept
// as it is; the views show it as an empty cell and an outlined area.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/map/map_colour.h"
#include "ecology/model/eco_case.h"
#include "risklib/ram_layout.h"

namespace ecoresults {

// The step radios of dialog 1500, and its species radios.
enum RamStep : int {
    kStepIntensities = 101,
    kStepEffects = 102,
    kStepIntegrated = 103,
    kStepRiskPerArea = 104,
    kStepDistribution = 105,
    kStepBay = 106,
};
enum RamSpeciesRadio : int {
    kRadioHeartUrchin = 107,
    kRadioWhelk = 108,
    kRadioPlaice = 109,
    kRadioGuillemot = 110,
};

// The species index of a species radio (107 -> 3 ... 110 -> 0); -1 for another id.
[[nodiscard]] int SpeciesOfRadio(int radio);
// The step's title ("Disturbance intensity per area per activity" ...); empty outside.
[[nodiscard]] const char* StepTitle(int step);

// What dialog 1500 shows at a step; at step 1 with the table of an area open
// (`areaOpen`) instead of the bay and its area pictures.
struct StepView {
    bool bay = false;              // the picture of the bay
    bool areaPictures = false;     // the pictures that open an area's table
    bool back = false;             // "Back to the bay"
    bool table = false;            // the table of step 2, or of an area at step 1
    bool map = false;              // the map of steps 4 and 5 with its legend
    bool intensityCharts = false;  // the choice of a disturbance's charts (step 1)
    bool charts = false;           // "RAM results" of the step
    bool populationRisk = false;   // step 6: the bay's values and the distributions' charts
    bool species = false;          // the species radios
    bool stepTable = false;        // dialog 1600 opens with the step
};
[[nodiscard]] StepView StepViewOf(int step, bool areaOpen = false);

// The maps of steps 4 and 5 are drawn at this many times the map's own zoom.
inline constexpr double kStepMapZoom = 1.6;

// The columns of grid 125 as a table shows them: titles and widths in design units;
// the third column only when it has a title.
struct RamTableColumns {
    std::array<const char*, 3> titles;
    std::array<int, 3> widths;
};
// An area's intensities (step 1) and the effects of step 2.
inline constexpr RamTableColumns kStepOneColumns{{"User function", "Intensities", ""},
                                                 {170, 70, 0}};
inline constexpr RamTableColumns kStepTwoColumns{{"Disturbance", "Survival", "Reproduction"},
                                                 {100, 64, 140}};

// How a row of grid 125 looks: a title row (highlighted, its value in the hidden-cell
// colours), a total (highlighted), an area header of step 2 (name light grey, values
// hidden) or a plain row.
enum class RamRowKind { Plain, Title, Total, AreaHeader };

struct RamTableRow {
    std::string name;
    double value = 0;
    std::string text;  // step 2: the reproduction, "%20.4f"
    RamRowKind kind = RamRowKind::Plain;
};

// Sixteen rows: the area, then per disturbance its codes and total.
[[nodiscard]] std::vector<RamTableRow> StepOneTable(const ecology::EcoCaseResults& results,
                                                    int area);
// Thirty rows: per area a header and one row per disturbance type; a factor of exactly
// 0 (a slice the library leaves unwritten) shows as 1.
[[nodiscard]] std::vector<RamTableRow> StepTwoTable(const core::RamResult& ram, int species);

// Dialog 1600 for steps 3 to 5: caption, column titles, whether column 2 shows, and
// rows "A" ... "E".
struct StepSummary {
    std::string caption;
    std::string firstTitle;
    std::string secondTitle;
    bool secondShown = false;
    std::array<std::string, core::kRamAreas> areas{};
    std::array<std::array<double, 2>, core::kRamAreas> values{};
};
[[nodiscard]] StepSummary StepSummaryOf(const core::RamResult& ram, int step, int species);

// The maps of steps 4 and 5: the area values, the ramp's five colours and the six
// legend labels (boxes 113 ... 117 take colours 4 ... 0).
struct StepMap {
    std::array<double, core::kRamAreas> values{};
    std::vector<maps::MapColour> colours;
    std::array<std::string, 6> labels{};
};
[[nodiscard]] StepMap StepMapOf(const core::RamResult& ram, int step, int species);

// The text of a number as the reproduction column shows it ("%20.4f"); empty when it is
// not finite.
[[nodiscard]] std::string ReproductionText(double value);

}  // namespace ecoresults
