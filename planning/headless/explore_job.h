// An exploration run on a thread of its own, for a window: it starts at once, tells how
// far it got (samples done, the time left) and stops soon after Stop; once it has
// finished, its outcome (the run's part and each strategy's discovery) is taken whole.
// The planning state and the calculator are read by the run's threads meanwhile: the
// caller changes neither until the job has finished or is destroyed.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>

#include "planning/headless/explore_run.h"

namespace workbench {

struct ExploreJobOutcome {
    ExploreEnd end = ExploreEnd::kStopped;
    std::string why;  // of a kNotFinite end
    engine::ExplorationPart part;
    DiscoveredBoxes boxes;
};

class ExploreJob {
  public:
    // `run` as PrepareExploration made it for `o`; the samples on `o.jobs` threads.
    ExploreJob(const planning::PlanningObjects& objects, const engine::Calculator& calculator,
               PreparedExploration run, const ExploreOptions& o);
    // Stops the run and waits for its threads.
    ~ExploreJob();
    ExploreJob(const ExploreJob&) = delete;
    ExploreJob& operator=(const ExploreJob&) = delete;

    void Stop() { thread_.request_stop(); }
    [[nodiscard]] bool Finished() const { return finished_.load(std::memory_order_acquire); }
    [[nodiscard]] std::uint64_t Done() const { return done_.load(std::memory_order_relaxed); }
    [[nodiscard]] std::uint64_t Total() const { return total_; }
    // Seconds left at the pace so far; nullopt before the first samples are done.
    [[nodiscard]] std::optional<double> SecondsLeft() const;
    // Once finished: the outcome (taken once).
    [[nodiscard]] ExploreJobOutcome Take();

  private:
    void Run(std::stop_token stop);

    const planning::PlanningObjects& objects_;
    const engine::Calculator& calculator_;
    PreparedExploration run_;
    ExploreOptions options_;
    std::uint64_t total_ = 0;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::atomic<std::uint64_t> done_{0};
    std::atomic<bool> finished_{false};
    ExploreJobOutcome outcome_;
    std::jthread thread_;  // last: it starts once everything above is made
};

}  // namespace workbench
