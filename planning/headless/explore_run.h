// One exploration over sampled futures, as kavratrv --explore and the window's "Explore
// futures" both make it: the options checked against a planning state, the samples
// evaluated on the worker pool (with progress and a stop), the discovery of where each
// strategy ranks first, and the files of the output folder (summary.csv, discovery.csv,
// discovery-trajectory.csv, the charts and samples.csv) put in place as one set, so that
// a failed or stopped run leaves an earlier run's files as they were.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "common/core/file_io.h"
#include "planning/data/planning_objects.h"
#include "planning/engine/calculator.h"
#include "planning/engine/exploration/exploration_part.h"
#include "planning/engine/exploration/exploration_run.h"
#include "planning/headless/explore_charts.h"
#include "planning/headless/explore_command_line.h"
#include "planning/headless/explore_outputs.h"
#include "planning/mca/border_scoring.h"
#include "planning/mca/mca_model.h"

namespace workbench {

// The run as a part of itself (one shard of one, unless sharded): what it samples and
// how it ranks, and, once run, its tally and first places.
struct PreparedExploration {
    engine::ExplorationSetup setup;
    engine::ExplorationPart part;
    std::unique_ptr<mca::BorderScoring> scoring;
};

// The strategies, space and ranking of `o` over a planning state (by the MCA score of
// `mcaModel` when no result is named); empty when ready, else why not (one line).
[[nodiscard]] std::string PrepareExploration(const planning::PlanningObjects& objects,
                                             const engine::Calculator& calculator,
                                             mca::McaModel& mcaModel, const ExploreOptions& o,
                                             PreparedExploration& run);

// What a caller sees of a run while it goes on, and how it stops it.
struct ExploreControl {
    unsigned jobs = 1;
    std::stop_token stop;
    // On the running thread about every `tickInterval`, with the samples done; false
    // stops the run.
    std::function<bool(std::uint64_t done, std::uint64_t total)> tick;
    std::chrono::milliseconds tickInterval{100};
    // The samples evaluated before the next are (0: all at once); after each but the last
    // batch `batchDone` (false stops the run).
    std::uint64_t batch = 0;
    std::function<bool()> batchDone;
    // Each sample's cases, on a worker thread, with the sample's index within its batch.
    std::function<void(std::size_t slot, const engine::SampleCases&)> sampleDone;
};

enum class ExploreEnd { kComplete, kStopped, kNotFinite };

// Evaluates the samples of a prepared run into its part; `why` tells a kNotFinite end.
[[nodiscard]] ExploreEnd RunPreparedExploration(const planning::PlanningObjects& objects,
                                                const engine::Calculator& calculator,
                                                PreparedExploration& run,
                                                const ExploreControl& control, std::string& why);

// The results charted by default: the ranking's result, else the income (r4).
[[nodiscard]] std::vector<std::size_t> ChartedResults(const ExploreOptions& o);

// Where the charts of a folder are drawn: into PNG bytes handed to `sink` (explore_charts.h).
using ChartDrawer = std::function<int(const ExploreChart* charts, int count, ChartPngSink* sink,
                                      void* context, char* error, std::size_t errorSize)>;

// The charts module beside the program; empty, with the reason in `why`, when it cannot
// be loaded.
[[nodiscard]] ChartDrawer ModuleChartDrawer(std::string& why);

// A file of the folder that could not be written, and why.
struct OutputFailure {
    std::filesystem::path file;
    core::IoStatus status;
};

// The files of a whole run in the folder `dir`, put in place together with
// `samples` (samples.csv written whole but not yet in place; may be null): summary.csv,
// discovery.csv, discovery-trajectory.csv and, unless no charts are asked for, the charts
// in dir/charts (drawn by `draw`; without one they are left out). Nullopt when all are in
// place.
[[nodiscard]] std::optional<OutputFailure> WriteExploreFolder(
    const engine::ExplorationPart& run, const DiscoveredBoxes& boxes,
    const std::filesystem::path& dir, const ExploreOptions& o, const ChartDrawer& draw,
    std::unique_ptr<core::AtomicFileWriter> samples = nullptr,
    const std::filesystem::path& samplesFile = {});

}  // namespace workbench
