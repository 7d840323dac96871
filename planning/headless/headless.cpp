#include "planning/headless/headless.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "common/cli/batch_heap.h"
#include "common/cli/exit_status.h"
#include "common/cli/interrupt_watch.h"
#include "common/cli/ordered_rows.h"
#include "common/cli/program_output.h"
#include "common/cli/progress_meter.h"
#include "common/cli/row_file.h"
#include "common/core/file_io.h"
#include "common/core/sweep_runner.h"
#include "common/export/export_files.h"
#include "common/export/provenance_items.h"
#include "planning/data/planning_objects.h"
#include "planning/data/user_selections_file.h"
#include "planning/engine/calculator.h"
#include "planning/engine/hydrology_model.h"
#include "planning/engine/model_values.h"
#include "planning/engine/sweep.h"
#include "planning/engine/year_file.h"
#include "planning/export/overview_workbook.h"
#include "planning/headless/command_line.h"
#include "planning/headless/headless_session.h"
#include "planning/headless/program_settings.h"
#include "planning/headless/rank_command.h"
#include "planning/headless/results_csv.h"
#include "planning/headless/robustness_command.h"
#include "planning/mca/mca_file_section.h"
#include "planning/mca/mca_model.h"

namespace workbench {
namespace {

using cli::kExitBadInput;
using cli::kExitInterrupted;
using cli::kExitOk;
using cli::kExitOutputFailed;

int OutputFailed(const std::optional<std::string>& out, const core::IoStatus& status) {
    Complain(out ? "the results could not be written to \"" + *out + "\": " + status.message
                 : std::string("the results could not be written to standard output"));
    return kExitOutputFailed;
}

// Every case of the file on the worker threads, its row written in the file's order. A
// case's evaluator is dropped as soon as its row is made: nothing here needs it again,
// and the run's memory then stays with the rows not yet written rather than growing with
// the evaluators.
int EvaluateCases(Session& s, const HeadlessOptions& o, cli::InterruptWatch& watch) {
    std::vector<planning::Case*> cases;
    std::vector<std::pair<const planning::Scenario*, const planning::Strategy*>> pairs;
    cases.reserve(static_cast<std::size_t>(s.objects.Cases().Count()));
    pairs.reserve(cases.capacity());
    for (planning::Case& c : s.objects.Cases().Items()) {
        cases.push_back(&c);
        pairs.emplace_back(c.ScenarioRef(), c.StrategyRef());
    }
    if (const auto missing = MissingYearFile(s.calculator->YearFiles(), pairs)) {
        Complain(*missing);
        return kExitBadInput;
    }

    // The rows go out as they come; a save, when asked for, follows the last of them. A
    // block's cases are calculated together at its first row (the rows of a block are
    // made in order on one worker).
    const std::size_t block = engine::kBatchCases;
    engine::Calculator& calculator = *s.calculator;
    const cli::OrderedRowsOutcome rows = cli::WriteRowsInOrder(
        cases.size(), CsvHeader(),
        [&cases, &calculator, block](std::size_t i, std::string& out) {
            if (i % block == 0) {
                calculator.CalculateCases(
                    std::span(cases).subspan(i, std::min(block, cases.size() - i)));
            }
            planning::Case& c = *cases[i];
            AppendCsvRow(out, c.Name(), c.ScenarioName(), c.StrategyName(), c.GetResults());
        },
        o.jobs.value_or(0), watch, block);
    if (!rows.output)
        return OutputFailed(std::nullopt, rows.output);
    if (!rows.complete) {
        Complain(cli::kIncompleteOutputMessage);
        return kExitInterrupted;
    }
    if (o.save) {
        const core::IoStatus status =
            planning::SaveUserSelections(*o.save, s.objects, s.mcaSection, s.modelDefinitionMode);
        if (status.interrupted) {
            Complain("interrupted; " + *o.save + " was not saved");
            return kExitInterrupted;
        }
        if (!status) {
            Complain(status.message);
            return kExitOutputFailed;
        }
    }
    if (o.xlsx) {
        // The workbook of the window's "Export..." of the overview of all cases.
        const CaseOverview overview(s.objects);
        const planning_export::PlanningSource source{
            s.objects, s.values,
            o.input ? std::filesystem::path(*o.input) : std::filesystem::path(), ModelValuesFile(),
            &s.mcaModel};
        const core::IoStatus status = exporting::WriteXlsx(
            *o.xlsx, planning_export::OverviewWorkbook(overview, source, exporting::ExportTime()));
        if (!status)
            return ReportOutputFailed(*o.xlsx, status.message);
    }
    return kExitOk;
}

int EvaluateAllPairs(Session& s, const HeadlessOptions& o, cli::InterruptWatch& watch) {
    std::vector<std::pair<const planning::Scenario*, const planning::Strategy*>> pairs;
    for (const planning::Scenario& scenario : s.objects.Scenarios().Items()) {
        for (const planning::Strategy& strategy : s.objects.Strategies().Items()) {
            pairs.emplace_back(&scenario, &strategy);
        }
    }
    if (const auto missing = MissingYearFile(s.calculator->YearFiles(), pairs)) {
        Complain(*missing);
        return kExitBadInput;
    }

    // The output file is opened first, so that a folder that cannot be written is told
    // before the sweep rather than after it.
    core::AtomicFileWriter file;
    if (o.out) {
        if (const core::IoStatus status = file.Open(*o.out); !status)
            return OutputFailed(o.out, status);
    }

    std::stop_source stop;
    cli::ProgressMeter progress(" of ");
    std::vector<std::string> lines(pairs.size());  // each row's CSV line, by its worker
    cli::RowFile rows(o.out ? &file : nullptr, CsvHeader(), lines);
    bool complete = false;
    {
        engine::SweepOptions options;
        options.jobs = o.jobs.value_or(core::DefaultJobs());
        options.stop = stop.get_token();
        options.tickInterval = cli::kRowWriteInterval;  // writes as rows come
        auto shown = std::chrono::steady_clock::now();
        options.tick = [&](std::size_t done, std::size_t total) {
            if (watch.Interrupted())
                stop.request_stop();
            if (!rows.WriteReady())
                stop.request_stop();
            const auto now = std::chrono::steady_clock::now();
            if (now - shown >= std::chrono::milliseconds(100)) {
                shown = now;
                progress.Update(done, total);
            }
        };
        options.rowDone = [&lines, &rows](std::size_t i, const engine::SweepRow& row) {
            AppendCsvRow(lines[i], row.definedCase != nullptr ? row.definedCase->Name() : "",
                         row.scenario->Name(), row.strategy->Name(), row.results);
            rows.RowDone(i);
        };
        complete = engine::SweepAllPairs(s.objects, *s.calculator, options).complete &&
                   !watch.Interrupted();
    }
    progress.Finish();
    if (!rows.Status())
        return OutputFailed(o.out, rows.Status());
    if (!complete) {
        Complain(o.out ? "interrupted; " + *o.out + " was not written"
                       : std::string(cli::kIncompleteOutputMessage));
        return kExitInterrupted;
    }
    if (const core::IoStatus status = rows.Finish(); status.interrupted) {
        Complain("interrupted; " + *o.out + " was not written");
        return kExitInterrupted;
    } else if (!status) {
        return OutputFailed(o.out, status);
    }
    return kExitOk;
}

int RunEvaluate(const HeadlessOptions& o) {
    cli::PrepareHeapForBatchRun();
    // While the inputs are read, Ctrl-C ends the program at once: nothing is written yet.
    Session session;
    if (const auto failed = OpenSession(session, o.input))
        return *failed;
    // From here on it is only noted (before the workers start): the sweep stops at the
    // next pairs, the case evaluation at the next case, and an output being written is
    // finished (a file is renamed into place only when complete), so nothing is left
    // half-written.
    cli::InterruptWatch watch;
    const core::CommitGate gate([&watch] { return !watch.Interrupted(); });
    return o.allPairs ? EvaluateAllPairs(session, o, watch) : EvaluateCases(session, o, watch);
}

}  // namespace

int RunHeadless(const ParsedCommandLine& parsed) {
    if (!parsed.options) {
        Complain(parsed.error);
        return kExitBadInput;
    }
    if (parsed.options->mode == HeadlessOptions::Mode::kHelp) {
        return cli::WriteStandardOutput(HelpText()) ? kExitOk : kExitOutputFailed;
    }
    if (parsed.options->mode == HeadlessOptions::Mode::kVersion) {
        return cli::WriteStandardOutput(cli::VersionText("kavratrv")) ? kExitOk : kExitOutputFailed;
    }
    return RunEvaluate(*parsed.options);
}

int RunDefaultEvaluation(const std::optional<std::string>& file) {
    HeadlessOptions options;
    options.input = file;
    return RunEvaluate(options);
}

bool IsRankCommand(const std::vector<std::string>& args) {
    return !args.empty() && args.front() == "--rank";
}

int RunRankCommand(const std::vector<std::string>& args) {
    if (AsksForRobustness(args)) {
        const ParsedRobustness robustness = ParseRobustnessCommandLine(args);
        if (!robustness.options) {
            cli::Report("kavratrv", robustness.error);
            return cli::kExitBadInput;
        }
        return RunRobustness(*robustness.options);
    }
    const ParsedRank rank = ParseRankCommandLine(args);
    if (!rank.options) {
        cli::Report("kavratrv", rank.error);
        return cli::kExitBadInput;
    }
    return RunRank(*rank.options);
}

}  // namespace workbench
