// kavrabio --ram-demo DIR: the RAM demonstration of a case pair written to a folder
// (tables.csv, maps.csv, charts.csv, a PNG of every chart, of the maps of steps 4 and 5
// for each species and of dialog 1500's views: view-step1[-A ... -E], view-stepN-s for
// steps 2 to 5 and species s, view-step6). Nothing is written when either case has no
// results; the map is the installation's own KAVRA.MOS, never one of the current folder.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ecology/results/case_pair.h"

namespace ecoresults {

// 0 written, 1 output failed, 2 the installation's map cannot be read, 3 a case without
// results, 130 interrupted (`interrupted` is asked between files); `messages` for
// standard error. The folder's files are put in place together, only when all were
// written (output_folder.h).
[[nodiscard]] int WriteRamDemo(const std::string& dir, const CasePair& pair,
                               std::vector<std::string>& messages,
                               const std::function<bool()>& interrupted = {});

}  // namespace ecoresults
