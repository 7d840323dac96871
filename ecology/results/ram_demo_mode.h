// kavrabio --ram-demo DIR: the RAM demonstration of a case pair written to a folder
// (tables.csv, maps.csv, charts.csv, a PNG of every chart and of the maps of steps 4
// and 5 for each species). Nothing is written when either case has no results.
#pragma once

#include <string>
#include <vector>

#include "ecology/results/case_pair.h"

namespace ecoresults {

// 0 written, 1 output failed, 3 a case without results; `messages` for standard error.
[[nodiscard]] int WriteRamDemo(const std::string& dir, const CasePair& pair,
                               std::vector<std::string>& messages);

}  // namespace ecoresults
