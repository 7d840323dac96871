/*
 * Runs a prepared exploration on a background thread, then searches its part for each strategy's
 * boxes. The worker reports progress through done_ and alone writes outcome_ until it sets
 * finished_, so Take must wait until Finished returns true.
 */
#include "planning/headless/explore_job.h"

#include "common/core/sweep_runner.h"

namespace workbench {

ExploreJob::ExploreJob(const planning::PlanningObjects& objects,
                       const engine::Calculator& calculator, PreparedExploration run,
                       const ExploreOptions& o)
    : objects_(objects),
      calculator_(calculator),
      run_(std::move(run)),
      options_(o),
      total_(run_.setup.last - run_.setup.first),
      thread_([this](std::stop_token stop) { Run(stop); }) {}

ExploreJob::~ExploreJob() {
    // Only asks; the join comes from the jthread's own destructor, which runs first because
    // thread_ is declared last.
    thread_.request_stop();
}

std::optional<double> ExploreJob::SecondsLeft() const {
    const std::uint64_t done = Done();
    if (done == 0)
        return std::nullopt;
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started_;
    // 200 of 1000 samples in 10 s leave 10 * 800 / 200 = 40 s. The min keeps the unsigned
    // difference from wrapping.
    return spent.count() * static_cast<double>(total_ - std::min(done, total_)) /
           static_cast<double>(done);
}

ExploreJobOutcome ExploreJob::Take() {
    return std::move(outcome_);
}

void ExploreJob::Run(std::stop_token stop) {
    ExploreControl control;
    control.jobs = options_.jobs.value_or(core::DefaultJobs());
    control.stop = stop;
    // Often enough that a stop ends the run at once and the progress moves smoothly.
    control.tickInterval = std::chrono::milliseconds(20);
    control.tick = [this](std::uint64_t done, std::uint64_t) {
        done_.store(done, std::memory_order_relaxed);
        return true;
    };
    outcome_.end = RunPreparedExploration(objects_, calculator_, run_, control, outcome_.why);
    if (outcome_.end == ExploreEnd::kComplete) {
        done_.store(total_, std::memory_order_relaxed);
        outcome_.boxes = DiscoverBoxes(run_.part, control.jobs, options_.minCoverage);
        // A stop during the discovery also counts as stopped, and the part is then withheld.
        if (stop.stop_requested())
            outcome_.end = ExploreEnd::kStopped;
        else
            outcome_.part = std::move(run_.part);
    }
    finished_.store(true, std::memory_order_release);
}

}  // namespace workbench
