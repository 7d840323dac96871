// Large seeded inputs for the headless benchmarks: a planning state of random scenarios
// and strategies with a defined case for every pair (the predefined objects included),
// and the like for the ecology program. The same seed gives the same objects on every
// machine (the numbers come from a fixed 64-bit generator, not from the standard
// library's distributions).
#pragma once

#include <cstdint>

#include "ecology/model/eco_definitions.h"
#include "planning/data/planning_objects.h"

namespace bench {

inline constexpr std::uint64_t kDefaultSeed = 19;

// The predefined objects, `scenarios` random scenarios and `strategies` random
// strategies (about a quarter with the regulator), and a case for every pair.
void GeneratePlanningObjects(planning::PlanningObjects& objects, std::uint64_t seed,
                             int scenarios = 100, int strategies = 100);

// The predefined set, random scenarios and strategies, and a case for every pair.
void GenerateEcologyDefinitions(ecology::EcoDefinitions& definitions, std::uint64_t seed,
                                int scenarios = 100, int strategies = 100);

}  // namespace bench
