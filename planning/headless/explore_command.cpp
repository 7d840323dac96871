#include "planning/headless/explore_command.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <stop_token>
#include <system_error>

#include "common/cli/exit_status.h"
#include "common/cli/interrupt_watch.h"
#include "common/cli/progress_meter.h"
#include "common/cli/row_file.h"
#include "common/core/file_io.h"
#include "common/core/sweep_runner.h"
#include "planning/engine/exploration/exploration_part.h"
#include "planning/engine/exploration/exploration_run.h"
#include "planning/headless/explore_chart_drawing.h"
#include "planning/headless/explore_outputs.h"
#include "planning/headless/headless_session.h"
#include "planning/mca/border_scoring.h"

namespace workbench {
namespace {

namespace fs = std::filesystem;
using cli::kExitBadInput;
using cli::kExitInterrupted;
using cli::kExitOk;
using cli::kExitOutputFailed;

constexpr const char* kPartPrefix = "explore-part-";
constexpr const char* kPartSuffix = ".txt";
constexpr std::size_t kMaxPartBytes = std::size_t{1} << 34;
// The samples whose rows --samples-out holds at a time.
constexpr std::uint64_t kSamplesPerBatch = std::uint64_t{1} << 16;
// The most memory one run gives the first places of its samples (a word per 64
// strategies and sample), which the discovery needs all at once: beyond it, a run is to
// be split into shards.
constexpr std::uint64_t kMaxWinnerBytes = std::uint64_t{1} << 32;

// The run as a part of itself (one shard of one, unless sharded).
struct PreparedRun {
    engine::ExplorationSetup setup;
    engine::ExplorationPart part;
    std::unique_ptr<mca::BorderScoring> scoring;
};

std::optional<int> Prepare(Session& s, const ExploreOptions& o, PreparedRun& run) {
    engine::ExplorationSetup& setup = run.setup;
    if (o.strategies.empty()) {
        for (const planning::Strategy& t : s.objects.Strategies().Items())
            setup.strategies.push_back(&t);
    }
    for (const std::string& name : o.strategies) {
        const planning::Strategy* t = s.objects.FindStrategy(name);
        if (t == nullptr) {
            Complain("there is no strategy named \"" + name + "\"");
            return kExitBadInput;
        }
        if (std::find(setup.strategies.begin(), setup.strategies.end(), t) !=
            setup.strategies.end()) {
            Complain("the strategy \"" + name + "\" is named twice");
            return kExitBadInput;
        }
        setup.strategies.push_back(t);
    }
    if (setup.strategies.empty()) {
        Complain("there is no strategy to explore");
        return kExitBadInput;
    }
    setup.space = engine::DefaultSpace(s.objects);
    for (const ExploreOptions::Range& r : o.ranges) {
        if (const std::string why = engine::SetRange(setup.space, r.variable, r.low, r.high);
            !why.empty()) {
            Complain(why);
            return kExitBadInput;
        }
    }
    setup.seed = o.seed;
    setup.samples = o.samples;
    const engine::SampleRange range = engine::ShardRange(o.samples, o.shard, o.shards);
    setup.first = range.first;
    setup.last = range.last;

    engine::ExplorationPart& part = run.part;
    if (o.rankBy) {
        const auto [index, lower] = *o.rankBy;
        setup.ranking = engine::RankByResult(index, lower);
        part.ranking = ResultTitle(index) + (lower ? ", lowest first" : ", highest first");
    } else {
        run.scoring =
            std::make_unique<mca::BorderScoring>(mca::BorderScoring::FromModel(s.mcaModel));
        if (run.scoring->Available()) {
            const mca::BorderScoring* scoring = run.scoring.get();
            setup.ranking = engine::RankingRule{
                [scoring](const planning::CaseResults& r) { return scoring->Score(r); }, false};
            part.ranking = "MCA total score, criteria classified by their class borders";
        } else {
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
    for (double level : setup.space.ranges[3].levelValues) {
        rainfall.push_back(std::make_unique<planning::Scenario>("", ""));
        rainfall.back()->SetRainfall(level);
        for (const planning::Strategy* t : setup.strategies)
            pairs.emplace_back(rainfall.back().get(), t);
    }
    if (const auto missing = MissingYearFile(s.calculator->YearFiles(), pairs)) {
        Complain(*missing);
        return kExitBadInput;
    }
    return std::nullopt;
}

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

std::vector<std::size_t> ChartedResults(const ExploreOptions& o) {
    if (o.charts)
        return *o.charts;
    return {o.rankBy ? o.rankBy->first : std::size_t{4}};
}

bool NoCharts(const ExploreOptions& o) {
    return o.charts && o.charts->empty();
}

// summary.csv, discovery.csv, discovery-trajectory.csv and the charts of a whole run.
int WriteWholeRun(const engine::ExplorationPart& run, const ExploreOptions& o, unsigned jobs) {
    const fs::path dir(o.out);
    if (const core::IoStatus status =
            core::WriteFileAtomically(dir / "summary.csv", SummaryCsv(run));
        !status) {
        return ReportOutputFailed(dir / "summary.csv", status);
    }
    const DiscoveredBoxes boxes = DiscoverBoxes(run, jobs, o.minCoverage);
    for (const auto& [name, text] :
         {std::pair{"discovery.csv", DiscoveryCsv(run, boxes)},
          std::pair{"discovery-trajectory.csv", TrajectoryCsv(run, boxes)}}) {
        if (const core::IoStatus status = core::WriteFileAtomically(dir / name, text); !status)
            return ReportOutputFailed(dir / name, status);
    }
    if (NoCharts(o))
        return kExitOk;
    return DrawExploreCharts(run, boxes, dir / "charts", ChartedResults(o), o.charts.has_value());
}

std::string PartFileName(unsigned shard, unsigned shards) {
    return kPartPrefix + std::to_string(shard) + "-of-" + std::to_string(shards) + kPartSuffix;
}

// The samples of a shard go to a file of its own, so that shards may share a folder.
fs::path SamplesFile(const fs::path& dir, const ExploreOptions& o) {
    if (o.shards == 1)
        return dir / "samples.csv";
    return dir /
           ("samples-" + std::to_string(o.shard) + "-of-" + std::to_string(o.shards) + ".csv");
}

// The output folder, made when missing; false (told) when it cannot be.
bool MakeOutputFolder(const fs::path& dir, bool& made) {
    std::error_code ec;
    made = !fs::exists(dir, ec);
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        (void)ReportOutputFailed(dir, ec ? ec.message() : "it is not a folder");
        return false;
    }
    return true;
}

// Removes the output folder again when the run made it and put nothing in it (after
// the files being written, declared later, have removed their temporary files).
struct FolderCleanup {
    fs::path dir;
    bool made = false;
    ~FolderCleanup() {
        std::error_code ec;
        if (made && fs::is_empty(dir, ec))
            fs::remove(dir, ec);
    }
};

int RunExplore(const ExploreOptions& o) {
    // While the inputs are read, Ctrl-C ends the program at once: nothing is written yet.
    Session session;
    if (const auto failed = OpenSession(session, o.input))
        return *failed;
    // From here on it is only noted (before the workers start): the run stops after the
    // samples in hand, and nothing is put in place (every output is written whole or not
    // at all).
    cli::InterruptWatch watch;
    const core::CommitGate gate([&watch] { return !watch.Interrupted(); });
    PreparedRun run;
    if (const auto failed = Prepare(session, o, run))
        return *failed;
    const engine::ExplorationSetup& setup = run.setup;
    const unsigned jobs = o.jobs.value_or(core::DefaultJobs());
    if (const std::uint64_t most =
            kMaxWinnerBytes / 8 / engine::WinnerWords(setup.strategies.size());
        setup.ranking && setup.last - setup.first > most) {
        Complain("a ranked run keeps the first places of at most " + std::to_string(most) +
                 " samples; split the " + std::to_string(setup.last - setup.first) +
                 " samples into parts with --shard K/M");
        return kExitBadInput;
    }

    const fs::path dir(o.out);
    FolderCleanup cleanup{dir};
    if (!MakeOutputFolder(dir, cleanup.made))
        return kExitOutputFailed;
    core::AtomicFileWriter samplesFile;
    if (o.samplesOut) {
        if (const core::IoStatus status = samplesFile.Open(SamplesFile(dir, o)); !status)
            return ReportOutputFailed(SamplesFile(dir, o), status);
    }

    const std::uint64_t count = setup.last - setup.first;
    // With --samples-out the rows of a batch of samples are held until written, the
    // batches one after the other; without, the run is one batch.
    const std::uint64_t batch = o.samplesOut ? std::min(count, kSamplesPerBatch) : count;
    std::vector<std::string> lines(o.samplesOut ? static_cast<std::size_t>(batch) : 0);
    cli::RowFile rows(&samplesFile, SamplesCsvHeader(), lines);
    std::stop_source stop;
    cli::ProgressMeter progress("/");
    progress.SetUnits("samples", "cases", static_cast<double>(setup.strategies.size()));
    engine::ExplorationOptions options;
    options.jobs = jobs;
    options.stop = stop.get_token();
    if (o.samplesOut)
        options.tickInterval = cli::kRowWriteInterval;
    auto shown = std::chrono::steady_clock::now();
    std::uint64_t before = 0;  // the samples of the earlier batches
    options.tick = [&](std::uint64_t done) {
        if (watch.Interrupted())
            stop.request_stop();
        if (o.samplesOut && !rows.WriteReady())
            stop.request_stop();
        const auto now = std::chrono::steady_clock::now();
        if (now - shown >= std::chrono::milliseconds(100)) {
            shown = now;
            progress.Update(static_cast<std::size_t>(before + done),
                            static_cast<std::size_t>(count));
        }
    };
    std::uint64_t batchFirst = setup.first;
    if (o.samplesOut) {
        options.sampleDone = [&](const engine::SampleCases& cases) {
            const std::size_t k = static_cast<std::size_t>(cases.sample - batchFirst);
            AppendSampleRows(lines[k], cases, run.part.strategies);
            rows.RowDone(k);
        };
    }
    engine::ExplorationOutcome outcome;
    outcome.tally = engine::ExplorationTally(setup.strategies.size());
    outcome.complete = true;
    const std::uint64_t step = std::max<std::uint64_t>(batch, 1);
    do {
        engine::ExplorationSetup part = setup;
        part.first = batchFirst;
        part.last = std::min(setup.last, batchFirst + step);
        engine::ExplorationOutcome done =
            engine::RunExploration(session.objects, *session.calculator, part, options);
        outcome.tally.Merge(done.tally);
        outcome.winners.insert(outcome.winners.end(), done.winners.begin(), done.winners.end());
        before += part.last - part.first;
        batchFirst = part.last;
        // (Every row of a complete batch is done, so only a failed write stops the next.)
        if (!done.complete || watch.Interrupted() ||
            (batchFirst < setup.last && !rows.StartOver())) {
            outcome.complete = false;
            break;
        }
    } while (batchFirst < setup.last);
    progress.Finish();
    if (!rows.Status())
        return ReportOutputFailed(SamplesFile(dir, o), rows.Status());
    if (!outcome.complete || watch.Interrupted()) {
        Complain("interrupted; nothing was written to " + dir.string());
        return kExitInterrupted;
    }
    // (A shard without samples has no figures to check.)
    if (const auto which = count > 0 ? NonFiniteResult(outcome.tally) : std::nullopt) {
        Complain("the results of " + run.part.strategies[which->first] + ", " +
                 ResultTitle(which->second) +
                 ", are not finite in the samples (a range too wide?); nothing was written to " +
                 dir.string());
        return kExitBadInput;
    }
    run.part.tally = std::move(outcome.tally);
    run.part.winners = std::move(outcome.winners);

    int status = kExitOk;
    if (o.shards > 1) {
        const fs::path file = dir / PartFileName(o.shard, o.shards);
        if (const core::IoStatus s = core::WriteFileAtomically(file, engine::PartText(run.part));
            !s) {
            status = ReportOutputFailed(file, s);
        }
    } else {
        status = WriteWholeRun(run.part, o, jobs);
    }
    if (status == kExitOk && o.samplesOut) {
        if (const core::IoStatus s = rows.Finish(); !s)
            status = ReportOutputFailed(SamplesFile(dir, o), s);
    }
    return status;
}

// A part's bytes, read no further than its first lines announce (a damaged or foreign
// file of any size is refused after its first bytes).
std::optional<std::vector<std::uint8_t>> ReadPartFile(const fs::path& file, std::string& why) {
    why.clear();
    const std::vector<std::uint8_t> start = core::ReadFilePrefix(file, engine::kPartHeadBytes, why);
    if (!why.empty())
        return std::nullopt;
    std::error_code ec;
    const std::uintmax_t fileSize = fs::file_size(file, ec);
    if (ec) {
        why = ec.message();
        return std::nullopt;
    }
    const std::string_view head(reinterpret_cast<const char*>(start.data()), start.size());
    const auto size = engine::AnnouncedPartSize(head, fileSize, why);
    if (!size)
        return std::nullopt;
    return core::ReadFileBytes(
        file, static_cast<std::size_t>(std::min<std::uint64_t>(*size, kMaxPartBytes)), why);
}

int RunMerge(const ExploreOptions& o) {
    std::vector<engine::ExplorationPart> parts;
    for (const std::string& d : o.mergeDirs) {
        std::error_code ec;
        std::vector<fs::path> files;
        for (const fs::directory_entry& e : fs::directory_iterator(d, ec)) {
            const std::string name = e.path().filename().string();
            if (name.starts_with(kPartPrefix) && name.ends_with(kPartSuffix))
                files.push_back(e.path());
        }
        if (ec) {
            Complain("the folder \"" + d + "\" cannot be read: " + ec.message());
            return kExitBadInput;
        }
        if (files.empty()) {
            Complain("the folder \"" + d + "\" holds no part of an exploration (" + kPartPrefix +
                     "K-of-M" + kPartSuffix + ")");
            return kExitBadInput;
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& f : files) {
            std::string why;
            const auto bytes = ReadPartFile(f, why);
            std::optional<engine::ExplorationPart> part;
            if (bytes) {
                part = engine::ParsePart(
                    std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                    why);
            }
            if (!part) {
                Complain("\"" + f.string() + "\" cannot be merged: " + why);
                return kExitBadInput;
            }
            parts.push_back(std::move(*part));
        }
    }
    std::string why;
    const auto whole = engine::MergeParts(std::move(parts), why);
    if (!whole) {
        Complain(why);
        return kExitBadInput;
    }
    bool made = false;
    if (!MakeOutputFolder(o.out, made))
        return kExitOutputFailed;
    return WriteWholeRun(*whole, o, o.jobs.value_or(core::DefaultJobs()));
}

}  // namespace

int RunExploreCommand(const ParsedExplore& parsed) {
    if (!parsed.options) {
        Complain(parsed.error);
        return kExitBadInput;
    }
    return parsed.options->merge ? RunMerge(*parsed.options) : RunExplore(*parsed.options);
}

}  // namespace workbench
