// Builds the inputs of the hydrology model from a scenario and a strategy.
#pragma once

#include "planning/engine/hydrology_model.h"

namespace planning {
class Scenario;
class Strategy;
}  // namespace planning

namespace engine {

[[nodiscard]] HydrologyInputs MakeHydrologyInputs(const planning::Scenario& scenario,
                                                  const planning::Strategy& strategy);

}  // namespace engine
