#include "ecology/workbench/pair_sweep.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace biobench {
namespace {

constexpr std::size_t kBlock = 16;  // pairs a worker takes at a time
constexpr auto kTick = std::chrono::milliseconds(100);

struct Pair {
    const ecology::EcoScenario* scenario;
    const ecology::EcoStrategy* strategy;
};

void Evaluate(const Pair& pair, const ecology::EcoComputation& computation, PairResult& out) {
    ecology::EcoCaseResults results;
    out.computed =
        ecology::ComputeEcoCase(*pair.scenario, *pair.strategy, computation, results, out.criteria);
}

}  // namespace

SweepOutcome RunPairSweep(const ecology::EcoDefinitions& definitions,
                          const ecology::EcoComputation& computation, unsigned jobs,
                          std::stop_token stop, const SweepProgress& progress) {
    SweepOutcome outcome;
    std::vector<Pair> pairs;
    const auto count = static_cast<std::size_t>(definitions.Scenarios().Count()) *
                       static_cast<std::size_t>(definitions.Strategies().Count());
    pairs.reserve(count);
    outcome.pairs.reserve(count);
    for (const ecology::EcoScenario& s : definitions.Scenarios().Items()) {
        for (const ecology::EcoStrategy& t : definitions.Strategies().Items()) {
            pairs.push_back({&s, &t});
            PairResult row;
            if (const ecology::EcoCase* c = definitions.FindCaseFor(s.Name(), t.Name()))
                row.caseName = c->Name();
            row.scenario = s.Name();
            row.strategy = t.Name();
            outcome.pairs.push_back(std::move(row));
        }
    }
    const std::size_t total = pairs.size();
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};

    std::mutex mutex;
    std::condition_variable cv;
    unsigned running = 0;

    auto work = [&](std::stop_token workerStop) {
        while (!workerStop.stop_requested() && !stop.stop_requested()) {
            const std::size_t first = next.fetch_add(kBlock, std::memory_order_relaxed);
            if (first >= total)
                break;
            const std::size_t last = std::min(total, first + kBlock);
            for (std::size_t i = first; i < last; ++i)
                Evaluate(pairs[i], computation, outcome.pairs[i]);
            done.fetch_add(last - first, std::memory_order_relaxed);
        }
        std::lock_guard lock(mutex);
        --running;
        cv.notify_all();
    };

    const std::size_t blocks = std::max<std::size_t>(1, (total + kBlock - 1) / kBlock);
    jobs = static_cast<unsigned>(std::clamp<std::size_t>(jobs, 1, blocks));
    {
        // A stop request wakes the waiting loop below at once.
        const std::stop_callback wake(stop, [&] {
            std::lock_guard lock(mutex);
            cv.notify_all();
        });
        std::vector<std::jthread> workers;
        workers.reserve(jobs);
        running = jobs;
        for (unsigned j = 0; j < jobs; ++j)
            workers.emplace_back(work);
        std::unique_lock lock(mutex);
        while (running > 0 && !stop.stop_requested()) {
            cv.wait_for(lock, kTick, [&] { return running == 0 || stop.stop_requested(); });
            if (progress) {
                lock.unlock();
                progress(done.load(std::memory_order_relaxed), total);
                lock.lock();
            }
        }
        lock.unlock();
        // Leaving the scope asks every worker to stop and joins it.
    }
    outcome.stopped = stop.stop_requested() && done.load() < total;
    if (progress)
        progress(done.load(), total);
    return outcome;
}

}  // namespace biobench
