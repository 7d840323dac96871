// The space of futures an exploration samples: a range for each of the six scenario
// variables, and the scenario of a point of it.
//
// Population growth, shrimp price increase and climate change are sampled over an
// interval (the engine uses climate change between 0 and 1 through its interpolated
// derived values; every value below 0 means no change). Rainfall, tectonic lift and
// sand transport act only through their levels (rainfall by its sign, the other two at
// or below 0, between, at or above 1), so they are sampled over the levels, each drawn
// equally often (to within one sample).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "planning/data/planning_objects.h"
#include "planning/data/scenario.h"
#include "planning/engine/exploration/latin_hypercube.h"

namespace engine {

inline constexpr std::size_t kSpaceVariables = 6;
// In this order: the dimensions of the hypercube and the columns of the outputs.
inline constexpr std::array<std::string_view, kSpaceVariables> kSpaceVariableNames = {
    "PopulationGrowth", "ShrimpPriceIncrease", "ClimateChange",
    "Rainfall",         "TectonicLift",        "SandTransport"};

using SpacePoint = std::array<double, kSpaceVariables>;

struct VariableRange {
    bool levels = false;  // sampled over `levelValues`, not over [low, high]
    double low = 0.0;     // the interval, or the lowest and highest level
    double high = 0.0;
    std::vector<double> levelValues;  // ascending, when `levels`

    [[nodiscard]] bool Fixed() const { return levels ? levelValues.size() <= 1 : !(low < high); }
};

struct ScenarioSpace {
    std::array<VariableRange, kSpaceVariables> ranges;
};

// Every level a level variable has (rainfall: dry -1, average 0, wet 1; tectonic lift and
// sand transport: 0, 0.5, 1); empty for the interval variables.
[[nodiscard]] std::vector<double> LevelsOf(std::size_t variable);

// The default space of a planning state: for an interval variable the span of the
// state's scenarios (climate change widened to take in 0 to 1); a level variable takes
// all its levels. A state without scenarios spans a new scenario's values.
[[nodiscard]] ScenarioSpace DefaultSpace(const planning::PlanningObjects& objects);

// The index of a variable by its name (compared ignoring case), if any.
[[nodiscard]] std::optional<std::size_t> SpaceVariableIndex(std::string_view name);

// Replaces one variable's range: [low, high] for an interval variable, the levels that
// lie in [low, high] for a level variable. Population growth and the shrimp price
// increase take -100 to 1000 (% per year), climate change at most 1 (the high change), so
// that every sampled case stays finite. Returns why not when refused (empty when set).
[[nodiscard]] std::string SetRange(ScenarioSpace& space, std::size_t variable, double low,
                                   double high);

// The point of sample `i`.
[[nodiscard]] SpacePoint PointOf(const ScenarioSpace& space, const LatinHypercube& cube,
                                 std::uint64_t i);

// Sets the six variables of `scenario` (with the labels their levels carry).
void ApplyPoint(planning::Scenario& scenario, const SpacePoint& point,
                const planning::ScenarioParameters& parameters);

}  // namespace engine
