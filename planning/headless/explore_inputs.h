// The inputs of an exploration as the window gathers them (fields, the check list of
// strategies, the ranking lists), turned into the options --explore takes: the window
// runs what the same command line would.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "planning/engine/exploration/scenario_space.h"
#include "planning/headless/explore_command_line.h"

namespace workbench {

struct ExploreInputs {
    double samples = 0;
    double seed = 1;
    double jobs = 1;
    std::array<double, engine::kSpaceVariables> low{};  // per scenario variable
    std::array<double, engine::kSpaceVariables> high{};
    std::vector<std::string> strategies;  // the strategies checked, in list order
    int ranking = 0;                      // the entry chosen in the ranking list
    bool mcaFirst = false;  // that list starts with the MCA score (no result to rank by)
    bool lowestFirst = false;
};

// The options: every variable's range given, the ranking by the MCA score when its
// entry is chosen, else by that result in the direction chosen.
[[nodiscard]] ExploreOptions OptionsOf(const ExploreInputs& in);

}  // namespace workbench
