/*
 * Takes an exploration from checked options to finished files. PrepareExploration fills a
 * PreparedExploration, RunPreparedExploration evaluates its samples in batches and puts the tally
 * and winners in the same object's part, and WriteExploreFolder renders that part, with boxes the
 * caller supplies, as tables and charts. The order matters, because each stage reads what the one
 * before it left in the part. Errors go back to the caller as text, an end code or an
 * OutputFailure, and nothing is printed here.
 */
#include "planning/headless/explore_run.h"

#include <algorithm>
#include <cmath>

#include "common/cli/module_loader.h"
#include "planning/headless/explore_chart_drawing.h"
#include "planning/headless/headless_session.h"

namespace workbench {
namespace {

namespace fs = std::filesystem;

// The most memory one run gives the first places of its samples (a word per 64
// strategies and sample), which the discovery needs all at once: beyond it, a run is to
// be split into shards.
constexpr std::uint64_t kMaxWinnerBytes = std::uint64_t{1} << 32;

// The first strategy and result whose figures over the samples are not finite: a mean
// that is NaN or infinite (one case was, or their sum overflowed).
std::optional<std::pair<std::size_t, std::size_t>> NonFiniteResult(
    const engine::ExplorationTally& tally) {
    for (std::size_t s = 0; s < tally.Strategies(); ++s) {
        for (std::size_t i = 0; i < planning::kCaseResultCount; ++i) {
            if (!std::isfinite(tally.Result(s, i).Mean()))
                return std::make_pair(s, i);
        }
    }
    return std::nullopt;
}

// Hands each PNG to the set of files, under the name its chart gives.
struct PngSink {
    // Both references belong to WriteExploreFolder's locals, so a sink is good only for the draw
    // call it is passed to.
    core::FileSetWriter& files;
    const std::vector<ExploreChart>& charts;
    core::IoStatus status = core::IoStatus::Success();
    fs::path failed;

    // The drawer knows only a plain function and a context pointer, so the sink itself travels as
    // the context. The int result can only say that a file failed; the status and the path stay in
    // the sink for WriteExploreFolder to read afterwards.
    static int Take(void* context, int index, const unsigned char* bytes, std::size_t size) {
        auto& self = *static_cast<PngSink*>(context);
        const fs::path file = self.charts[static_cast<std::size_t>(index)].file;
        self.status =
            self.files.Add(file, std::string_view(reinterpret_cast<const char*>(bytes), size));
        if (!self.status)
            self.failed = file;
        return self.status ? 0 : 1;
    }
};

}  // namespace

// Strategies are appended to `run`, so it must come in fresh, and after a non-empty return it is
// only partly filled and not fit to run. The setup keeps pointers into `objects`, which must
// therefore outlive the run with its strategies in place.
std::string PrepareExploration(const planning::PlanningObjects& objects,
                               const engine::Calculator& calculator, mca::McaModel& mcaModel,
                               const ExploreOptions& o, PreparedExploration& run) {
    engine::ExplorationSetup& setup = run.setup;
    if (o.strategies.empty()) {
        for (const planning::Strategy& t : objects.Strategies().Items())
            setup.strategies.push_back(&t);
    }
    for (const std::string& name : o.strategies) {
        const planning::Strategy* t = objects.FindStrategy(name);
        if (t == nullptr)
            return "there is no strategy named \"" + name + "\"";
        // A repeated strategy would take two columns of the tally and compete with itself for
        // first place, so it is refused.
        if (std::find(setup.strategies.begin(), setup.strategies.end(), t) !=
            setup.strategies.end()) {
            return "the strategy \"" + name + "\" is named twice";
        }
        setup.strategies.push_back(t);
    }
    if (setup.strategies.empty())
        return "there is no strategy to explore";
    setup.space = engine::DefaultSpace(objects);
    for (const ExploreOptions::Range& r : o.ranges) {
        if (std::string why = engine::SetRange(setup.space, r.variable, r.low, r.high);
            !why.empty()) {
            return why;
        }
    }
    setup.seed = o.seed;
    setup.samples = o.samples;
    // The range is half open: `last` is one past the shard's final sample, and last - first is its
    // count, which may be zero.
    const engine::SampleRange range = engine::ShardRange(o.samples, o.shard, o.shards);
    setup.first = range.first;
    setup.last = range.last;

    engine::ExplorationPart& part = run.part;
    if (o.rankBy) {
        const auto [index, lower] = *o.rankBy;
        setup.ranking = engine::RankByResult(index, lower);
        part.ranking = ResultTitle(index) + (lower ? ", lowest first" : ", highest first");
    } else {
        run.scoring = std::make_unique<mca::BorderScoring>(mca::BorderScoring::FromModel(mcaModel));
        if (run.scoring->Available()) {
            // The rule captures the raw pointer to the heap object, not `run`, so it stays valid
            // when the PreparedExploration is moved, as long as `scoring` is kept with it.
            const mca::BorderScoring* scoring = run.scoring.get();
            setup.ranking = engine::RankingRule{
                [scoring](const planning::CaseResults& r) { return scoring->Score(r); }, false};
            part.ranking = "MCA total score, criteria classified by their class borders";
        } else {
            // Missing MCA scoring does not refuse the run: no ranking rule is set, the reason is
            // recorded in the part, and the sample limit below does not apply.
            part.unranked = run.scoring->Unavailable() + "; rank by one result with --rank-by rN";
        }
    }
    part.seed = setup.seed;
    part.samples = setup.samples;
    part.shard = o.shard;
    part.shards = o.shards;
    part.first = setup.first;
    part.last = setup.last;
    part.space = setup.space;
    for (const planning::Strategy* t : setup.strategies)
        part.strategies.push_back(t->Name());

    // The year files the strategies with the regulator need at the sampled rainfall levels.
    std::vector<std::unique_ptr<planning::Scenario>> rainfall;
    ScenarioStrategyPairs pairs;
    // Index 3 must be the rainfall variable of the space, since its levels are passed to
    // SetRainfall; reordering the variables means changing this line too.
    for (double level : setup.space.ranges[3].levelValues) {
        // Each scenario has its own allocation, so the pointers already in `pairs` survive when
        // the vector grows.
        rainfall.push_back(std::make_unique<planning::Scenario>("", ""));
        rainfall.back()->SetRainfall(level);
        for (const planning::Strategy* t : setup.strategies)
            pairs.emplace_back(rainfall.back().get(), t);
    }
    if (auto missing = MissingYearFile(calculator.YearFiles(), pairs))
        return *missing;
    // The limit is 2^32 bytes / 8 = 536,870,912 words, shared out by the words each sample takes:
    // two words a sample leave 268,435,456 samples. It is compared with this shard's count, not
    // the whole run's, which is why sharding helps.
    if (const std::uint64_t most =
            kMaxWinnerBytes / 8 / engine::WinnerWords(setup.strategies.size());
        setup.ranking && setup.last - setup.first > most) {
        return "a ranked run keeps the first places of at most " + std::to_string(most) +
               " samples; split the " + std::to_string(setup.last - setup.first) +
               " samples into parts with --shard K/M";
    }
    return {};
}

// The part receives its tally and winners only at a complete end; after kStopped or kNotFinite it
// is still as it was prepared.
ExploreEnd RunPreparedExploration(const planning::PlanningObjects& objects,
                                  const engine::Calculator& calculator, PreparedExploration& run,
                                  const ExploreControl& control, std::string& why) {
    const engine::ExplorationSetup& setup = run.setup;
    const std::uint64_t count = setup.last - setup.first;
    // One internal stop joins the caller's token and a false from its tick. The token is polled in
    // the tick, so a request reaches the workers at the next tick.
    std::stop_source stop;
    engine::ExplorationOptions options;
    options.jobs = control.jobs;
    options.stop = stop.get_token();
    options.tickInterval = control.tickInterval;
    std::uint64_t before = 0;  // the samples of the earlier batches
    options.tick = [&](std::uint64_t done) {
        // `done` counts within the current batch, so the earlier batches are added: 250 samples
        // into the second batch of 1000 is reported as 1250.
        if (control.stop.stop_requested() || (control.tick && !control.tick(before + done, count)))
            stop.request_stop();
    };
    std::uint64_t batchFirst = setup.first;
    if (control.sampleDone) {
        options.sampleDone = [&](const engine::SampleCases& cases) {
            // batchFirst is captured by reference and moves on only between batches. With batches
            // of 1000 from sample 5000, sample 6203 belongs to the batch starting at 6000 and gets
            // slot 203.
            control.sampleDone(static_cast<std::size_t>(cases.sample - batchFirst), cases);
        };
    }
    engine::ExplorationOutcome outcome;
    outcome.tally = engine::ExplorationTally(setup.strategies.size());
    outcome.complete = true;
    // Without a batch size one step covers the whole shard. For 2500 samples from 0 and a batch of
    // 1000 the passes are [0, 1000), [1000, 2000) and [2000, 2500); an empty shard makes one pass
    // over an empty range.
    const std::uint64_t step =
        std::max<std::uint64_t>(control.batch > 0 ? control.batch : count, 1);
    do {
        engine::ExplorationSetup part = setup;
        part.first = batchFirst;
        part.last = std::min(setup.last, batchFirst + step);
        engine::ExplorationOutcome done =
            engine::RunExploration(objects, calculator, part, options);
        // Batches run in ascending order, so appending keeps the winners of earlier batches ahead
        // of later ones.
        outcome.tally.Merge(done.tally);
        outcome.winners.insert(outcome.winners.end(), done.winners.begin(), done.winners.end());
        before += part.last - part.first;
        batchFirst = part.last;
        // The tests run left to right: batchDone is not asked after a stop, nor after the last
        // batch.
        if (!done.complete || control.stop.stop_requested() ||
            (batchFirst < setup.last && control.batchDone && !control.batchDone())) {
            outcome.complete = false;
            break;
        }
    } while (batchFirst < setup.last);
    if (!outcome.complete || control.stop.stop_requested())
        return ExploreEnd::kStopped;
    // (A shard without samples has no figures to check.)
    if (const auto which = count > 0 ? NonFiniteResult(outcome.tally) : std::nullopt) {
        // The tally's strategy index also fits part.strategies, because PrepareExploration filled
        // the names in the order of setup.strategies.
        why = "the results of " + run.part.strategies[which->first] + ", " +
              ResultTitle(which->second) + ", are not finite in the samples (a range too wide?)";
        return ExploreEnd::kNotFinite;
    }
    run.part.tally = std::move(outcome.tally);
    run.part.winners = std::move(outcome.winners);
    return ExploreEnd::kComplete;
}

// An explicit list wins even when it is empty, which means no charts.
std::vector<std::size_t> ChartedResults(const ExploreOptions& o) {
    if (o.charts)
        return *o.charts;
    return {o.rankBy ? o.rankBy->first : std::size_t{4}};
}

ChartDrawer ModuleChartDrawer(std::string& why) {
    const cli::ModuleEntry entry =
        cli::LoadModuleEntryBesideProgram(kChartsModuleFile, kDrawChartsSymbol);
    if (!entry) {
        // The empty drawer returned here is accepted by WriteExploreFolder, which then leaves the
        // charts out.
        why = entry.error;
        return {};
    }
    return entry.As<DrawChartsFunction>();
}

// Files are gathered in one set and take effect at Commit; each earlier return leaves the set
// uncommitted.
std::optional<OutputFailure> WriteExploreFolder(const engine::ExplorationPart& run,
                                                const DiscoveredBoxes& boxes, const fs::path& dir,
                                                const ExploreOptions& o, const ChartDrawer& draw,
                                                std::unique_ptr<core::AtomicFileWriter> samples,
                                                const fs::path& samplesFile) {
    core::FileSetWriter files;
    for (const auto& [name, text] :
         {std::pair{"summary.csv", SummaryCsv(run)},
          std::pair{"discovery.csv", DiscoveryCsv(run, boxes)},
          std::pair{"discovery-trajectory.csv", TrajectoryCsv(run, boxes)}}) {
        if (core::IoStatus status = files.Add(dir / name, text); !status)
            return OutputFailure{dir / name, std::move(status)};
    }
    const bool noCharts = o.charts && o.charts->empty();
    const ExploreChartSet charts =
        noCharts || !draw ? ExploreChartSet{}
                          : ExploreCharts(run, boxes, dir / "charts", ChartedResults(o));
    // A charts folder made here goes again when the set is not put in place.
    struct MadeFolder {
        fs::path dir;
        bool made = false;
        bool keep = false;
        ~MadeFolder() {
            std::error_code ec;
            if (made && !keep && fs::is_empty(dir, ec))
                fs::remove(dir, ec);
        }
    } chartsFolder{dir / "charts"};
    if (!charts.charts.empty()) {
        std::error_code ec;
        // This has to be asked before the folder is created, or a new folder would look like an
        // old one.
        chartsFolder.made = !fs::exists(chartsFolder.dir, ec);
        fs::create_directories(chartsFolder.dir, ec);
        if (ec)
            return OutputFailure{chartsFolder.dir, core::IoStatus::Failure(ec.message())};
        PngSink sink{files, charts.charts, core::IoStatus::Success(), {}};
        // Zeroed so that a drawer failing without a message yields an empty text rather than stray
        // bytes.
        char error[512] = {};
        if (draw(charts.charts.data(), static_cast<int>(charts.charts.size()), &PngSink::Take,
                 &sink, error, sizeof error) != 0) {
            // A failure to store a PNG is told first, as it names the exact file; otherwise the
            // drawer's own message is given for the folder.
            if (!sink.status)
                return OutputFailure{sink.failed, sink.status};
            return OutputFailure{dir / "charts", core::IoStatus::Failure(error)};
        }
    }
    if (samples) {
        if (core::IoStatus status = files.Add(std::move(samples)); !status)
            return OutputFailure{samplesFile, std::move(status)};
    }
    if (core::IoStatus status = files.Commit(); !status)
        return OutputFailure{dir, std::move(status)};
    // Set only after a successful commit, so the destructor leaves the folder alone from here on.
    chartsFolder.keep = true;
    return std::nullopt;
}

}  // namespace workbench
