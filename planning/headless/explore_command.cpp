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
#include "planning/headless/explore_outputs.h"
#include "planning/headless/explore_run.h"
#include "planning/headless/headless_session.h"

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

// The drawer of the charts; none (told, and an error when they were asked for) without
// the module, or when no charts are wanted.
std::optional<int> ChooseDrawer(const ExploreOptions& o, ChartDrawer& draw) {
    if (o.charts && o.charts->empty())
        return std::nullopt;
    std::string why;
    draw = ModuleChartDrawer(why);
    if (draw)
        return std::nullopt;
    Complain("the charts were not drawn: " + why);
    if (o.charts)
        return kExitOutputFailed;
    return std::nullopt;
}

// The files of a whole run, as one set.
int WriteWholeRun(const engine::ExplorationPart& run, const ExploreOptions& o, unsigned jobs,
                  std::unique_ptr<core::AtomicFileWriter> samples = nullptr,
                  const fs::path& samplesFile = {}) {
    ChartDrawer draw;
    if (const auto failed = ChooseDrawer(o, draw))
        return *failed;
    const DiscoveredBoxes boxes = DiscoverBoxes(run, jobs, o.minCoverage);
    if (const auto failed =
            WriteExploreFolder(run, boxes, o.out, o, draw, std::move(samples), samplesFile)) {
        return ReportOutputFailed(failed->file, failed->status);
    }
    return kExitOk;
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
    PreparedExploration run;
    if (const std::string why =
            PrepareExploration(session.objects, *session.calculator, session.mcaModel, o, run);
        !why.empty()) {
        Complain(why);
        return kExitBadInput;
    }
    const engine::ExplorationSetup& setup = run.setup;
    const unsigned jobs = o.jobs.value_or(core::DefaultJobs());

    const fs::path dir(o.out);
    FolderCleanup cleanup{dir};
    if (!MakeOutputFolder(dir, cleanup.made))
        return kExitOutputFailed;
    auto samplesFile = std::make_unique<core::AtomicFileWriter>();
    if (o.samplesOut) {
        if (const core::IoStatus status = samplesFile->Open(SamplesFile(dir, o)); !status)
            return ReportOutputFailed(SamplesFile(dir, o), status);
    }

    const std::uint64_t count = setup.last - setup.first;
    // With --samples-out the rows of a batch of samples are held until written, the
    // batches one after the other; without, the run is one batch.
    const std::uint64_t batch = o.samplesOut ? std::min(count, kSamplesPerBatch) : 0;
    std::vector<std::string> lines(static_cast<std::size_t>(batch));
    cli::RowFile rows(samplesFile.get(), SamplesCsvHeader(), lines);
    cli::ProgressMeter progress("/");
    progress.SetUnits("samples", "cases", static_cast<double>(setup.strategies.size()));
    ExploreControl control;
    control.jobs = jobs;
    control.batch = batch;
    if (o.samplesOut)
        control.tickInterval = cli::kRowWriteInterval;
    auto shown = std::chrono::steady_clock::now();
    control.tick = [&](std::uint64_t done, std::uint64_t total) {
        if (watch.Interrupted() || (o.samplesOut && !rows.WriteReady()))
            return false;
        const auto now = std::chrono::steady_clock::now();
        if (now - shown >= std::chrono::milliseconds(100)) {
            shown = now;
            progress.Update(static_cast<std::size_t>(done), static_cast<std::size_t>(total));
        }
        return true;
    };
    // (Every row of a complete batch is done, so only a failed write stops the next.)
    control.batchDone = [&] { return !watch.Interrupted() && rows.StartOver(); };
    if (o.samplesOut) {
        control.sampleDone = [&](std::size_t slot, const engine::SampleCases& cases) {
            AppendSampleRows(lines[slot], cases, run.part.strategies);
            rows.RowDone(slot);
        };
    }
    std::string why;
    const ExploreEnd end =
        RunPreparedExploration(session.objects, *session.calculator, run, control, why);
    progress.Finish();
    if (!rows.Status())
        return ReportOutputFailed(SamplesFile(dir, o), rows.Status());
    if (end == ExploreEnd::kStopped || watch.Interrupted()) {
        Complain("interrupted; nothing was written to " + dir.string());
        return kExitInterrupted;
    }
    if (end == ExploreEnd::kNotFinite) {
        Complain(why + "; nothing was written to " + dir.string());
        return kExitBadInput;
    }
    std::unique_ptr<core::AtomicFileWriter> samples;
    if (o.samplesOut) {
        if (const core::IoStatus s = rows.WriteRest(); !s)
            return ReportOutputFailed(SamplesFile(dir, o), s);
        samples = std::move(samplesFile);
    }
    if (o.shards == 1)
        return WriteWholeRun(run.part, o, jobs, std::move(samples), SamplesFile(dir, o));
    // A shard's part and its samples, as one set.
    core::FileSetWriter files;
    const fs::path file = dir / PartFileName(o.shard, o.shards);
    if (core::IoStatus s = files.Add(file, engine::PartText(run.part)); !s)
        return ReportOutputFailed(file, s);
    if (samples) {
        if (core::IoStatus s = files.Add(std::move(samples)); !s)
            return ReportOutputFailed(SamplesFile(dir, o), s);
    }
    if (core::IoStatus s = files.Commit(); !s)
        return ReportOutputFailed(file, s);
    return kExitOk;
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
    FolderCleanup cleanup{o.out};
    if (!MakeOutputFolder(o.out, cleanup.made))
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
