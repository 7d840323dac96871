// Builds the inputs of the flood, typhoon and homelessness indicators from a scenario, a
// strategy, the model values and the case's development and investment final demand.
#pragma once

#include "planning/engine/floods.h"

namespace planning {
class Scenario;
class Strategy;
}  // namespace planning

namespace engine {

class DevelopmentModel;

[[nodiscard]] HazardInputs MakeHazardInputs(const planning::Scenario& scenario,
                                            const planning::Strategy& strategy,
                                            const ModelValues& values,
                                            const DevelopmentModel& development,
                                            const SectorVector& investment);

}  // namespace engine
