// Builds the inputs of the development model from a scenario and a strategy, and its
// measure costs from the working copies of the model values.
#pragma once

#include "planning/engine/development_model.h"
#include "planning/engine/model_values.h"

namespace planning {
class Scenario;
class Strategy;
}  // namespace planning

namespace engine {

[[nodiscard]] DevelopmentInputs MakeDevelopmentInputs(const planning::Scenario& scenario,
                                                      const planning::Strategy& strategy);

// "New.res.area", "Mang.Sanct." and the public-works costs of the working copies.
[[nodiscard]] DevelopmentCosts MakeDevelopmentCosts(const ModelValues& values);

}  // namespace engine
