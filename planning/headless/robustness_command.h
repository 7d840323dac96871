// kavratrv --rank [FILE.TRV] --robustness [--samples N] [--spread P] [--seed S] [--all]
//          [--class-weights W1,W2,W3,W4,W5] [--out FILE.csv]
// How firm the ranking of --rank is: the tie table
// "upper,lower,gap,weight,kind,current,tie_value,change", one row per pair of
// neighbouring places (with --all one per weight that has a tie value; empty weight
// fields when none has), then, when N > 0, a blank line and "case,rank1,...,rankM": how
// often each alternative took each rank over N samples of weights wobbled by P from
// seed S (defaults N 0, P 0.2, S 1). The file is not changed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "planning/headless/rank_command.h"

namespace workbench {

struct RobustnessOptions {
    RankOptions rank;
    int samples = 0;
    double spread = 0.2;
    std::uint64_t seed = 1;
    bool everyWeight = false;
};

struct ParsedRobustness {
    std::optional<RobustnessOptions> options;
    std::string error;  // one line for the user when options is empty
};

// Whether a --rank command line asks for the robustness tables.
[[nodiscard]] bool AsksForRobustness(const std::vector<std::string>& args);

// `args` without the program name, starting with "--rank".
[[nodiscard]] ParsedRobustness ParseRobustnessCommandLine(const std::vector<std::string>& args);

// The exit status of the run.
[[nodiscard]] int RunRobustness(const RobustnessOptions& options);

}  // namespace workbench
