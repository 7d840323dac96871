// Flood, typhoon and homelessness indicators of one case: the change of the people,
// capital and agricultural land exposed to river floods and typhoons relative to the
// present, the people made homeless by coastal erosion, and a protection value of the
// coast. Plain functions of plain inputs (hazard_inputs.h fills them from a scenario and
// a strategy); the driver adds the development and final-demand values.
#pragma once

#include <array>

#include "planning/engine/coastal_cells.h"
#include "planning/engine/development_model.h"
#include "planning/engine/model_values.h"

namespace engine {

enum class Exposure { kPeople, kCapital, kAgriculturalArea };
enum class Hazard { kFlood, kTyphoon };

struct HazardInputs {
    // Scenario.
    double climateChange = -1.0;         // < 0 none, 0 low, > 0 high
    double seaLevelRise100 = 0.0;        // s(100), m
    double stormSurge100 = 0.0;          // u(100), additional storm surge
    double dischargeReduction100 = 0.0;  // r(100), % (at most 100)
    // Strategy.
    CoastalOption option = CoastalOption::kRetreat;
    bool diversionCanal = false;                    // measure slot 5
    bool floodProtection = false;                   // measure slot 7
    std::array<int, kCellRows> beachNourishment{};  // protected decades per cell 1..10
    double agricultureAfterShifts = 2856.0;         // km2, without the new residential area
    // Development (values 1, 5, 6) and final demand.
    double population = 850.0;        // thousands
    double agricultureArea = 2856.0;  // km2
    double shrimpArea = 110.0;        // km2
    SectorVector baseInvestment{};    // base investment final demand (model values block 6)
    SectorVector investment{};        // the case's investment final demand
};

// Per cent change of the exposed people, capital or agricultural area.
[[nodiscard]] double ChangeAffected(const HazardInputs& in, Exposure exposure, Hazard hazard);
// People made homeless by coastal erosion.
[[nodiscard]] double Homeless(const HazardInputs& in);
// Coastal protection term plus the water-supply term.
[[nodiscard]] double ProtectionValue(const HazardInputs& in);

}  // namespace engine
