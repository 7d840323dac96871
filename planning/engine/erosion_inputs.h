// Builds the inputs of the erosion model from a scenario (its time functions at the ends
// of the ten decades), a strategy and the scenario parameters.
#pragma once

#include "planning/engine/erosion_model.h"

namespace planning {
class Scenario;
class Strategy;
struct ScenarioParameters;
}  // namespace planning

namespace engine {

// The strategy's coastal option; a stored value outside 0-2 is taken as Retreat.
[[nodiscard]] CoastalOption CoastalOptionOf(const planning::Strategy& strategy);

[[nodiscard]] ErosionInputs MakeErosionInputs(const planning::Scenario& scenario,
                                              const planning::Strategy& strategy,
                                              const planning::ScenarioParameters& parameters);

// The two halves of MakeErosionInputs, for cases that share a scenario: the scenario's
// inputs (those of the strategy as without measures), and the strategy's, each of them set.
[[nodiscard]] ErosionInputs ScenarioErosionInputs(const planning::Scenario& scenario,
                                                  const planning::ScenarioParameters& parameters);
void SetStrategyErosionInputs(const planning::Strategy& strategy, ErosionInputs& in);

}  // namespace engine
