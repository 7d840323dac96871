// The files an exploration writes, as text: summary.csv (per strategy and result value
// the minimum, the 5th, 50th and 95th percentile, the maximum and the mean; per strategy
// its score under the ranking, its share of first places and its largest regret),
// discovery.csv (per strategy the box where it ranks first most densely),
// discovery-trajectory.csv (the boxes on the way to it) and the rows of samples.csv (one
// per case).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "planning/data/case.h"
#include "planning/engine/exploration/discovery.h"
#include "planning/engine/exploration/exploration_part.h"
#include "planning/engine/exploration/exploration_run.h"
#include "planning/engine/result_labels.h"

namespace workbench {

using engine::ResultTitle;

// Columns: strategy,value,criterion,label,count,min,p5,p50,p95,max,mean,ranks_first,
// ranks_first_samples,regret. Per strategy one row per result value (r0 to r41) and a
// row "score": the ranking's score, with the share of first places (ties shared) and
// the largest regret; without a ranking its label says why and its numbers are empty.
[[nodiscard]] std::string SummaryCsv(const engine::ExplorationPart& run);

// The discovery of every strategy of a ranked run (none without a ranking), over the
// run's sample points.
struct DiscoveredBoxes {
    std::vector<engine::SpacePoint> points;
    std::vector<engine::Discovery> strategies;
};

// On `jobs` threads, each strategy's boxes of coverage at least `minCoverage`.
[[nodiscard]] DiscoveredBoxes DiscoverBoxes(const engine::ExplorationPart& run, unsigned jobs,
                                            double minCoverage);

// Whether strategy `j` ranks first in sample `i`.
[[nodiscard]] bool RanksFirst(const engine::ExplorationPart& run, std::size_t i, std::size_t j);

// Columns: strategy,ranks_first_samples,coverage,density,box_samples, then for each scenario
// variable VAR_low,VAR_high (empty where the box does not restrict it): each strategy's
// chosen box. Without a ranking only the header.
[[nodiscard]] std::string DiscoveryCsv(const engine::ExplorationPart& run,
                                       const DiscoveredBoxes& boxes);

// discovery-trajectory.csv, columns: strategy,step,move,bound,coverage,density,mass,
// box_samples,restricted, VAR_low,VAR_high for each scenario variable (as in
// discovery.csv), chosen. One row per box on the way: step 0 the whole space (move
// "start"), then each "peel" and "paste" with the bound it moved ("Rainfall_low"); chosen
// is 1 on the row of discovery.csv.
[[nodiscard]] std::string TrajectoryCsv(const engine::ExplorationPart& run,
                                        const DiscoveredBoxes& boxes);

// samples.csv: sample,<the six variables>,strategy,r0,...,r41,score,rank.
[[nodiscard]] std::string SamplesCsvHeader();
void AppendSampleRows(std::string& out, const engine::SampleCases& cases,
                      std::span<const std::string> strategyNames);

}  // namespace workbench
