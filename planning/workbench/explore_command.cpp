/*
 * Evaluates strategies over many sampled futures from the command line, or joins the parts of such
 * a run made by shards. ParseExploreCommandLine turns the arguments into options or a refusal, and
 * RunExploreCommand sends the options to RunExplore or RunMerge. RunExplore opens a session, lets
 * Prepare build the setup and the descriptive half of an ExplorationPart, and adds the tally and
 * winners once the engine has run. A shard saves that part as text, while a single run and a merge
 * both end in WriteWholeRun and so share their output code.
 */
#include "planning/workbench/explore_command.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stop_token>
#include <system_error>

#include "common/cli/command_line.h"
#include "common/cli/exit_status.h"
#include "common/cli/interrupt_watch.h"
#include "common/cli/module_loader.h"
#include "common/cli/progress_meter.h"
#include "common/cli/row_file.h"
#include "common/cli/sweep_runner.h"
#include "common/core/file_io.h"
#include "planning/engine/exploration/exploration_part.h"
#include "planning/engine/exploration/exploration_run.h"
#include "planning/engine/result_labels.h"
#include "planning/mca/border_scoring.h"
#include "planning/workbench/explore_charts.h"
#include "planning/workbench/explore_outputs.h"
#include "planning/workbench/headless_session.h"

namespace workbench {
namespace {

namespace fs = std::filesystem;
using cli::kExitBadInput;
using cli::kExitInterrupted;
using cli::kExitOk;
using cli::kExitOutputFailed;

// PartFileName builds names from this prefix and suffix and RunMerge scans folders for them, so
// changing either hides part files written earlier from a merge.
constexpr const char* kPartPrefix = "explore-part-";
constexpr const char* kPartSuffix = ".txt";
// The limit is 2^34 bytes, or 16 GiB. The 1 is widened before the shift because shifting a 32-bit
// int by 34 places is undefined.
constexpr std::size_t kMaxPartBytes = std::size_t{1} << 34;

ParsedExplore Refuse(std::string why) {
    ParsedExplore p;
    p.error = std::move(why);
    return p;
}

// Succeeds only if the number uses up the whole text: "12" passes, while "12x", "", " 12" and
// "+12" fail, as does a number too large for T. After "12x" the value already holds 12, so callers
// must look at the result first.
template <typename T>
bool WholeNumber(std::string_view text, T& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Takes forms such as -0.5 and 1e-3. from_chars ignores the locale, so the decimal sign is a point
// on every machine.
bool RealNumber(std::string_view text, double& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// "rN": a result index 0 to 41.
std::optional<std::size_t> ResultIndex(std::string_view text) {
    std::size_t index = 0;
    // The length test comes first so that text[0] exists. "r41" gives 41, "r42" is out of range,
    // "r4x" has a character left over and "44" lacks the letter.
    if (text.size() < 2 || (text[0] != 'r' && text[0] != 'R') ||
        !WholeNumber(text.substr(1), index) || index >= planning::kCaseResultCount) {
        return std::nullopt;
    }
    return index;
}

// Keeps empty items: "A,,B" gives three, "A," gives two and an empty text gives one. The callers
// look each item up, so an empty one is judged there like any other name.
std::vector<std::string> CommaList(const std::string& text) {
    std::vector<std::string> items;
    std::size_t at = 0;
    for (;;) {
        const std::size_t comma = text.find(',', at);
        // For the last item comma is npos, and substr cuts the huge count npos - at down to what
        // is left of the text.
        items.push_back(text.substr(at, comma - at));
        if (comma == std::string::npos)
            return items;
        at = comma + 1;
    }
}

// The index is not checked here. ResultIndex has already bounded the ones that come from the
// command line.
std::string ResultName(std::size_t index) {
    const engine::ResultLabel& label = engine::ResultLabels()[index];
    std::string name = "r" + std::to_string(index);
    if (!label.criterion.empty())
        name += " " + std::string(label.criterion);
    return name + " " + std::string(label.description);
}

// Hands back the exit code so that a caller can report and leave in one statement.
int OutputFailed(const fs::path& path, const std::string& why) {
    Complain("the results could not be written to \"" + path.string() + "\": " + why);
    return kExitOutputFailed;
}

// The run as a part of itself (one shard of one, unless sharded).
struct PreparedRun {
    // The setup points at strategies owned by the session, and its ranking rule may point at
    // scoring. The session must therefore outlive this struct, and scoring must stay owned here
    // while the engine runs.
    engine::ExplorationSetup setup;
    engine::ExplorationPart part;
    std::unique_ptr<mca::BorderScoring> scoring;
};

// Returns nothing on success, or the exit code once the problem has been told. RunExplore calls it
// before making the output folder, so bad input leaves the disk untouched.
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
        // Compared by address with the strategies already taken, so "A,B,A" is refused at its
        // third name instead of entering A twice in the ranking.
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
        // SetRange answers with the reason for a refusal, and an empty text means that the range
        // was accepted.
        if (const std::string why = engine::SetRange(setup.space, r.variable, r.low, r.high);
            !why.empty()) {
            Complain(why);
            return kExitBadInput;
        }
    }
    setup.seed = o.seed;
    setup.samples = o.samples;
    // The range is half open: first belongs to this shard and last does not, which is why
    // RunExplore takes last - first as the sample count.
    const engine::SampleRange range = engine::ShardRange(o.samples, o.shard, o.shards);
    setup.first = range.first;
    setup.last = range.last;

    engine::ExplorationPart& part = run.part;
    if (o.rankBy) {
        const auto [index, lower] = *o.rankBy;
        setup.ranking = engine::RankByResult(index, lower);
        part.ranking = ResultName(index) + (lower ? ", lowest first" : ", highest first");
    } else {
        // The ranking rule below captures the raw pointer, not the owner. The object lives on the
        // heap in run, so the pointer stays good after this function returns.
        run.scoring =
            std::make_unique<mca::BorderScoring>(mca::BorderScoring::FromModel(s.mcaModel));
        if (run.scoring->Available()) {
            const mca::BorderScoring* scoring = run.scoring.get();
            setup.ranking = engine::RankingRule{
                [scoring](const planning::CaseResults& r) { return scoring->Score(r); }, false};
            part.ranking = "MCA total score, criteria classified by their class borders";
        } else {
            // Without usable scoring the run still goes ahead. part.ranking stays empty, which
            // later makes DrawCharts leave out the chart of first places, and the reason is kept
            // in the part.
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
    // The part carries names instead of pointers, because RunMerge works with parts read from
    // files and opens no session.
    for (const planning::Strategy* t : setup.strategies)
        part.strategies.push_back(t->Name());

    // The year files the strategies with the regulator need at the sampled rainfall levels.
    std::vector<std::unique_ptr<planning::Scenario>> rainfall;
    ScenarioStrategyPairs pairs;
    // Index 3 is the rainfall range. Each level is paired with each strategy, so two levels and
    // three strategies give six pairs. The scenarios are held through unique_ptr so that the raw
    // addresses in pairs survive the growth of the vector. Checking now finds a missing year file
    // before any sample is evaluated.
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

// The charts of a whole run: a box plot per chosen result, and the first places.
int DrawCharts(const engine::ExplorationPart& run, const fs::path& dir,
               const std::vector<std::size_t>& results, bool asked) {
    // These four vectors run in parallel, one entry per chart. They own the texts and numbers that
    // the chart records only point to, so they must live until the drawing call returns.
    std::vector<std::string> files;
    std::vector<std::string> titles;
    std::vector<std::string> axes;
    std::vector<std::vector<double>> values;
    for (std::size_t index : results) {
        files.push_back((dir / ("r" + std::to_string(index) + ".png")).string());
        titles.push_back(ResultName(index) + " over " + std::to_string(run.samples) +
                         " sampled futures (whiskers: minimum and maximum; box: 5th to 95th "
                         "percentile; line: median)");
        axes.push_back(ResultName(index));
        std::vector<double> v;
        for (std::size_t j = 0; j < run.strategies.size(); ++j) {
            const engine::QuantileSketch& q = run.tally.Result(j, index).sketch;
            // Five numbers per strategy, in the order minimum, 5th percentile, median, 95th
            // percentile, maximum. With three strategies a box chart thus gets 15 values in a row,
            // strategy by strategy.
            for (double p : {0.0, 0.05, 0.5, 0.95, 1.0})
                v.push_back(q.Quantile(p));
        }
        values.push_back(std::move(v));
    }
    const bool ranked = !run.ranking.empty();
    if (ranked) {
        files.push_back((dir / "ranks_first.png").string());
        titles.push_back("Share of " + std::to_string(run.samples) +
                         " sampled futures in which each strategy ranks first (" + run.ranking +
                         ")");
        axes.push_back("share of samples ranked first");
        std::vector<double> v;
        for (std::size_t j = 0; j < run.strategies.size(); ++j)
            v.push_back(run.tally.FirstShare(j));
        values.push_back(std::move(v));
    }
    if (files.empty())
        return kExitOk;
    // Pointers are taken only now that the vectors are complete. Adding a string later could move
    // the others and leave the pointers dangling.
    std::vector<const char*> names;
    for (const std::string& n : run.strategies)
        names.push_back(n.c_str());
    std::vector<ExploreChart> charts(files.size());
    for (std::size_t c = 0; c < files.size(); ++c) {
        charts[c].file = files[c].c_str();
        charts[c].title = titles[c].c_str();
        charts[c].axisTitle = axes[c].c_str();
        // The chart of first places, when there is one, was added last and is the only one without
        // boxes. It has one value per strategy where a box chart has five, so this flag must agree
        // with the layout of values.
        charts[c].boxes = ranked && c + 1 == files.size() ? 0 : 1;
        charts[c].count = static_cast<int>(names.size());
        charts[c].names = names.data();
        charts[c].values = values[c].data();
    }
    const cli::ModuleEntry entry =
        cli::LoadModuleEntryBesideProgram(kChartsModuleFile, kDrawChartsSymbol);
    // A missing charts module fails the run only if --charts was given. Charts drawn by default
    // are an extra, so their absence is told and the exit code stays good.
    if (!entry) {
        Complain("the charts were not drawn: " + entry.error);
        return asked ? kExitOutputFailed : kExitOk;
    }
    std::error_code ec;
    // Made only after the module has loaded, so that a run without charts leaves no empty folder.
    fs::create_directories(dir, ec);
    if (ec)
        return OutputFailed(dir, ec.message());
    // Zeroed so that the text is a valid empty string if the module fails without writing a
    // message.
    char error[512] = {};
    if (entry.As<DrawChartsFunction>()(charts.data(), static_cast<int>(charts.size()), error,
                                       sizeof error) != 0) {
        return OutputFailed(dir, error);
    }
    return kExitOk;
}

std::vector<std::size_t> ChartedResults(const ExploreOptions& o) {
    if (o.charts)
        return *o.charts;
    // Without --charts one result is drawn: the one ranked by, or else r4.
    return {o.rankBy ? o.rankBy->first : std::size_t{4}};
}

// "--charts none" is stored as a present but empty list, unlike an absent option. It skips
// DrawCharts altogether, so the chart of first places is dropped as well.
bool NoCharts(const ExploreOptions& o) {
    return o.charts && o.charts->empty();
}

// summary.csv, discovery.csv and the charts of a whole run.
int WriteWholeRun(const engine::ExplorationPart& run, const ExploreOptions& o, unsigned jobs) {
    const fs::path dir(o.out);
    // The files are put in place one by one. If a later one fails, those before it stay and the
    // exit code tells of the failure.
    if (const core::IoStatus status =
            core::WriteFileAtomically(dir / "summary.csv", SummaryCsv(run));
        !status) {
        return OutputFailed(dir / "summary.csv", status.message);
    }
    const std::vector<engine::DiscoveryBox> boxes = DiscoverBoxes(run, jobs);
    if (const core::IoStatus status =
            core::WriteFileAtomically(dir / "discovery.csv", DiscoveryCsv(run, boxes));
        !status) {
        return OutputFailed(dir / "discovery.csv", status.message);
    }
    if (NoCharts(o))
        return kExitOk;
    return DrawCharts(run, dir / "charts", ChartedResults(o), o.charts.has_value());
}

// Shard 2 of 8 gives "explore-part-2-of-8.txt". RunMerge finds files by the fixed ends of the name
// only.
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
    // Must be asked before the folder is created, since afterwards a new folder cannot be told
    // from an old one. The next call overwrites ec, so an error from this question is not carried
    // on.
    made = !fs::exists(dir, ec);
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        (void)OutputFailed(dir, ec ? ec.message() : "it is not a folder");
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
        // On an error is_empty gives false, so a folder that cannot be looked into is left alone.
        // Only the last folder of the path is removed, not parents that were made along with it.
        if (made && fs::is_empty(dir, ec))
            fs::remove(dir, ec);
    }
};

int RunExplore(const ExploreOptions& o) {
    // Ctrl-C from here on is only noted: the run stops after the samples in hand, and
    // nothing is put in place (every output is written whole or not at all).
    cli::InterruptWatch watch;
    Session session;
    if (const auto failed = OpenSession(session, o.input))
        return *failed;
    PreparedRun run;
    if (const auto failed = Prepare(session, o, run))
        return *failed;
    const engine::ExplorationSetup& setup = run.setup;
    const unsigned jobs = o.jobs.value_or(cli::DefaultJobs());

    const fs::path dir(o.out);
    // The flag made is still false here and is filled in by MakeOutputFolder, so every later
    // return, early or not, goes through the same cleanup.
    FolderCleanup cleanup{dir};
    if (!MakeOutputFolder(dir, cleanup.made))
        return kExitOutputFailed;
    core::AtomicFileWriter samplesFile;
    if (o.samplesOut) {
        if (const core::IoStatus status = samplesFile.Open(SamplesFile(dir, o)); !status)
            return OutputFailed(SamplesFile(dir, o), status.message);
    }

    const std::uint64_t count = setup.last - setup.first;
    // One slot per sample, sized in advance so that a finished sample can fill its own slot
    // without moving the others. Without --samples-out there are no slots and the row callbacks
    // below are not used.
    std::vector<std::string> lines(o.samplesOut ? static_cast<std::size_t>(count) : 0);
    cli::RowFile rows(samplesFile, SamplesCsvHeader(), lines);
    std::stop_source stop;
    cli::ProgressMeter progress("/");
    progress.SetUnits("samples", "cases", static_cast<double>(setup.strategies.size()));
    engine::ExplorationOptions options;
    options.jobs = jobs;
    options.stop = stop.get_token();
    // The tick also writes the finished rows, so it has to come round more often when samples are
    // saved.
    if (o.samplesOut)
        options.tickInterval = std::chrono::milliseconds(5);
    auto shown = std::chrono::steady_clock::now();
    options.tick = [&](std::uint64_t done) {
        if (watch.Interrupted())
            stop.request_stop();
        // A failed write stops the sampling as well, since the rest of the work would be lost
        // anyway. The cause is picked up from rows.Status() after the run.
        if (o.samplesOut && !rows.WriteReady())
            stop.request_stop();
        const auto now = std::chrono::steady_clock::now();
        // The display is held to one update per 100 ms, however short the tick interval is.
        if (now - shown >= std::chrono::milliseconds(100)) {
            shown = now;
            progress.Update(static_cast<std::size_t>(done), static_cast<std::size_t>(count));
        }
    };
    if (o.samplesOut) {
        options.sampleDone = [&](const engine::SampleCases& cases) {
            // Sample numbers count over the whole run, slots over this shard: if first is 250,
            // sample 253 goes to slot 3. The text must be complete before RowDone releases the row
            // for writing.
            const std::size_t k = static_cast<std::size_t>(cases.sample - setup.first);
            AppendSampleRows(lines[k], cases, run.part.strategies);
            rows.RowDone(k);
        };
    }
    engine::ExplorationOutcome outcome =
        engine::RunExploration(session.objects, *session.calculator, setup, options);
    progress.Finish();
    // Tested before the interruption, because a write error also requests a stop and would
    // otherwise be reported as Ctrl-C.
    if (!rows.Status())
        return OutputFailed(SamplesFile(dir, o), rows.Status().message);
    // The watch is asked once more, as Ctrl-C may have come after the last tick. From here on an
    // interruption is no longer looked at.
    if (!outcome.complete || watch.Interrupted()) {
        Complain("interrupted; nothing was written to " + dir.string());
        return kExitInterrupted;
    }
    run.part.tally = std::move(outcome.tally);
    run.part.winners = std::move(outcome.winners);

    int status = kExitOk;
    // A shard has seen only its own samples, so it saves its raw part and leaves the summary, the
    // discovery boxes and the charts to the merge.
    if (o.shards > 1) {
        const fs::path file = dir / PartFileName(o.shard, o.shards);
        if (const core::IoStatus s = core::WriteFileAtomically(file, engine::PartText(run.part));
            !s) {
            status = OutputFailed(file, s.message);
        }
    } else {
        status = WriteWholeRun(run.part, o, jobs);
    }
    // The samples file is put in place last and only if everything before it succeeded. A run that
    // failed while writing its summary or its part therefore leaves no samples file.
    if (status == kExitOk && o.samplesOut) {
        if (const core::IoStatus s = rows.Finish(); !s)
            status = OutputFailed(SamplesFile(dir, o), s.message);
    }
    return status;
}

// Needs no session or input file, as each part brings its own strategy names, space and tally. A
// single part that cannot be used ends the merge before any output is touched.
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
        // A folder that cannot be opened gives an empty loop, so this test must come before the
        // one for no files or the message would be wrong.
        if (ec) {
            Complain("the folder \"" + d + "\" cannot be read: " + ec.message());
            return kExitBadInput;
        }
        if (files.empty()) {
            Complain("the folder \"" + d + "\" holds no part of an exploration (" + kPartPrefix +
                     "K-of-M" + kPartSuffix + ")");
            return kExitBadInput;
        }
        // Directory order is not fixed, so sorting makes the read order, and with it the first
        // error told, the same each time. The order is by text: part 10 of 12 comes before part 2.
        std::sort(files.begin(), files.end());
        for (const fs::path& f : files) {
            // Filled by whichever step fails, the read or the parse, so one message serves both.
            std::string why;
            const auto bytes = core::ReadFileBytes(f, kMaxPartBytes, why);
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
    // The merge does not use this flag: no FolderCleanup runs here, and a new folder stays even if
    // writing fails.
    bool made = false;
    if (!MakeOutputFolder(o.out, made))
        return kExitOutputFailed;
    return WriteWholeRun(*whole, o, o.jobs.value_or(cli::DefaultJobs()));
}

}  // namespace

bool AsksForExplore(const std::vector<std::string>& args) {
    return !args.empty() && (args[0] == "--explore" || args[0] == "--merge");
}

// Expects the mode as the first argument, which AsksForExplore establishes; at(0) throws on an
// empty list. Later options overwrite earlier ones, except --range and the merge folders, which
// add up.
ParsedExplore ParseExploreCommandLine(const std::vector<std::string>& args) {
    ExploreOptions o;
    o.merge = args.at(0) == "--merge";
    const std::string mode = args[0];
    bool samplesGiven = false;
    bool outGiven = false;
    bool exploreOnly = false;  // an option of --explore that --merge does not take
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Declared inside the loop so that each argument starts with an empty value and nothing is
        // left from the one before.
        std::string value;
        const auto take = [&](const std::string& name) {
            return cli::TakeOptionValue(args, i, name, value);
        };
        if (cli::OptionMatches(arg, "--samples")) {
            if (!take("--samples") || !WholeNumber(value, o.samples) || o.samples == 0 ||
                o.samples > engine::kMaxSamples) {
                return Refuse("--samples needs a whole number from 1 to " +
                              std::to_string(engine::kMaxSamples));
            }
            samplesGiven = exploreOnly = true;
        } else if (cli::OptionMatches(arg, "--seed")) {
            if (!take("--seed") || !WholeNumber(value, o.seed))
                return Refuse("--seed needs a whole number (0 or more)");
            exploreOnly = true;
        } else if (cli::OptionMatches(arg, "--range")) {
            const std::size_t eq = take("--range") ? value.find('=') : std::string::npos;
            // The colon is looked for after the equals sign. In "Rainfall=-1:0" eq is 8 and colon
            // is 11, so the low end is the two characters "-1" and the high end is "0". Whether
            // the bounds suit the variable is left to SetRange in Prepare.
            const std::size_t colon = value.find(':', eq == std::string::npos ? 0 : eq);
            ExploreOptions::Range r;
            const auto variable = engine::SpaceVariableIndex(value.substr(0, eq));
            if (eq == std::string::npos || colon == std::string::npos || !variable ||
                !RealNumber(std::string_view(value).substr(eq + 1, colon - eq - 1), r.low) ||
                !RealNumber(std::string_view(value).substr(colon + 1), r.high)) {
                return Refuse(
                    "--range needs VAR=LO:HI with VAR one of PopulationGrowth, "
                    "ShrimpPriceIncrease, ClimateChange, Rainfall, TectonicLift, "
                    "SandTransport, not \"" +
                    value + "\"");
            }
            r.variable = *variable;
            o.ranges.push_back(r);
            exploreOnly = true;
        } else if (cli::OptionMatches(arg, "--strategies")) {
            if (!take("--strategies"))
                return Refuse("--strategies needs the names of strategies, NAME,...");
            o.strategies = CommaList(value);
            exploreOnly = true;
        } else if (cli::OptionMatches(arg, "--rank-by")) {
            const std::size_t colon = take("--rank-by") ? value.find(':') : std::string::npos;
            const auto index = ResultIndex(value.substr(0, colon));
            // "r4" means highest first, just like "r4:max". "r4:" leaves an empty way and is
            // refused.
            const std::string way = colon == std::string::npos ? "max" : value.substr(colon + 1);
            if (!index || (way != "max" && way != "min"))
                return Refuse("--rank-by needs rN, rN:max or rN:min with N from 0 to 41");
            o.rankBy = std::make_pair(*index, way == "min");
            exploreOnly = true;
        } else if (arg == "--samples-out") {
            o.samplesOut = exploreOnly = true;
        } else if (cli::OptionMatches(arg, "--shard")) {
            const std::size_t slash = take("--shard") ? value.find('/') : std::string::npos;
            // Shards count from 1, and 1 <= K <= M also rules out M = 0. The number of shards may
            // not exceed 2^20, or 1048576.
            if (slash == std::string::npos || !WholeNumber(value.substr(0, slash), o.shard) ||
                !WholeNumber(value.substr(slash + 1), o.shards) || o.shard < 1 ||
                o.shard > o.shards || o.shards > (1u << 20)) {
                return Refuse("--shard needs K/M with 1 <= K <= M");
            }
            exploreOnly = true;
        } else if (cli::OptionMatches(arg, "--charts")) {
            if (!take("--charts"))
                return Refuse("--charts needs rN,... or none");
            std::vector<std::size_t> charts;
            // "none" leaves the list empty but still sets o.charts, which NoCharts tells apart
            // from the option not being given.
            if (value != "none") {
                for (const std::string& item : CommaList(value)) {
                    const auto index = ResultIndex(item);
                    if (!index)
                        return Refuse("--charts needs rN,... (N from 0 to 41) or none");
                    charts.push_back(*index);
                }
            }
            o.charts = charts;
        } else if (cli::OptionMatches(arg, "--jobs")) {
            if (!take("--jobs"))
                return Refuse("--jobs needs a number");
            std::string why;
            o.jobs = cli::ParseJobs(value, why);
            if (!o.jobs)
                return Refuse(why);
        } else if (cli::OptionMatches(arg, "--out")) {
            if (!take("--out"))
                return Refuse("--out needs a folder");
            o.out = value;
            outGiven = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return Refuse(cli::UnknownArgument("kavratrv", arg));
        } else if (o.merge) {
            o.mergeDirs.push_back(arg);
        } else if (o.input) {
            return Refuse("only one user-selections file can be explored, got \"" + *o.input +
                          "\" and \"" + arg + "\"");
        } else {
            o.input = arg;
        }
    }
    // Checked after the loop, so the result does not depend on where in the line an option stands.
    if (o.merge) {
        if (exploreOnly)
            return Refuse("--merge takes only the folders, --out, --charts and --jobs");
        if (o.mergeDirs.empty() || !outGiven)
            return Refuse("--merge needs the folders of the parts and --out DIR");
    } else if (!samplesGiven) {
        return Refuse("--explore needs --samples N");
    }
    ParsedExplore parsed;
    parsed.options = std::move(o);
    return parsed;
}

std::string ExploreHelpText() {
    return "  kavratrv --explore [FILE.TRV] --samples N [--seed S] [--range VAR=LO:HI ...]\n"
           "           [--strategies NAME,...] [--rank-by rN[:min|max]] [--samples-out]\n"
           "           [--shard K/M] [--charts rN,...|none] [--jobs N] [--out DIR]\n"
           "      Evaluate the strategies of the file (or those named) in N futures drawn\n"
           "      by Latin hypercube sampling (seed S, default 1) and write to DIR (default\n"
           "      explore/): summary.csv (per strategy and result: minimum, 5th, 50th and\n"
           "      95th percentile, maximum, mean; the share of samples in which it ranks\n"
           "      first and its largest regret), discovery.csv (the box of scenario\n"
           "      variables in which it ranks first most densely), charts/ and, with\n"
           "      --samples-out, samples.csv (one row per case).\n"
           "      PopulationGrowth, ShrimpPriceIncrease and ClimateChange are sampled over\n"
           "      an interval: by default the span of the file's scenarios, climate change\n"
           "      widened to 0..1 (its values between 0 and 1 interpolate; below 0 is no\n"
           "      change). Rainfall (-1 dry, 0 average, 1 wet), TectonicLift and\n"
           "      SandTransport (0, 0.5, 1) act only through their levels and are sampled\n"
           "      over them, each level drawn equally often; --range VAR=LO:HI keeps the\n"
           "      levels inside LO..HI. Samples are ranked by the MCA total score, each\n"
           "      criterion classified by its class borders, or with --rank-by by one\n"
           "      result, highest first (min: lowest first); ties share a first place.\n"
           "      --shard K/M evaluates the K-th of M parts of the same samples and writes\n"
           "      DIR/explore-part-K-of-M.txt (and DIR/samples-K-of-M.csv), so that the\n"
           "      shards may share DIR.\n"
           "  kavratrv --merge DIR... --out DIR [--charts rN,...|none] [--jobs N]\n"
           "      Combine the parts in the folders into the outputs of the whole run.\n";
}

// A refused command line carries no options, only the error text, so options must be tested before
// it is used.
int RunExploreCommand(const ParsedExplore& parsed) {
    if (!parsed.options) {
        Complain(parsed.error);
        return kExitBadInput;
    }
    return parsed.options->merge ? RunMerge(*parsed.options) : RunExplore(*parsed.options);
}

}  // namespace workbench
