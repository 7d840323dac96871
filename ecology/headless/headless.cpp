/*
 * Turns an argument list into one run and its exit status. Report commands are split off first;
 * help and version are answered before any setup is read, and the other runs load the setup and
 * definitions and hand them to the case evaluation or the pair sweep. The evaluation sends its
 * rows out as they are finished and may then save the definitions and a workbook, while the sweep
 * holds its results and writes them in one go. In both, an interrupt seen by the watch ends the
 * work early and a commit gate covers the writing that follows.
 */
#include "ecology/headless/headless.h"

#include <csignal>
#include <functional>
#include <optional>
#include <stop_token>

#include "common/cli/batch_heap.h"
#include "common/cli/interrupt_watch.h"
#include "common/cli/module_loader.h"
#include "common/cli/ordered_rows.h"
#include "common/cli/program_output.h"
#include "common/cli/progress_meter.h"
#include "common/cli/row_file.h"
#include "common/core/file_io.h"
#include "common/core/program_folders.h"
#include "common/core/sweep_runner.h"
#include "common/export/export_files.h"
#include "common/export/provenance_items.h"
#include "ecology/headless/command_line.h"
#include "ecology/headless/criteria_csv.h"
#include "ecology/headless/headless_setup.h"
#include "ecology/headless/pair_sweep.h"
#include "ecology/headless/program_setup.h"
#include "ecology/headless/report_command_line.h"
#include "ecology/headless/report_module.h"
#include "ecology/model/eco_definitions.h"
#include "ecology/model/user_definitions_file.h"
#include "ecology/results/evaluation_workbook.h"

namespace biobench {
namespace {

// The interrupted flag is tested before the general failure, so a write ended by Ctrl-C gives
// kExitInterrupted and not kExitOutputFailed. The gate that the caller holds must still be alive
// during this call.
int WriteCsv(const std::string& csv, const HeadlessOptions& options) {
    if (const core::IoStatus status = cli::WriteResults(csv, options.out); status.interrupted) {
        Report("interrupted; no results were written");
        return kExitInterrupted;
    } else if (!status) {
        Report(options.out ? "the results could not be written to \"" + *options.out +
                                 "\": " + status.message
                           : std::string("the results could not be written to standard output"));
        return kExitOutputFailed;
    }
    return kExitOk;
}

// Every case on the worker threads, its row written in the file's order. Unless the file
// is to be saved, a case's detailed results are dropped once its row is made, so that the
// run's memory stays with the rows not yet written rather than growing with the results.
int Evaluate(ecology::EcoDefinitions& definitions, const ProgramSetup& setup,
             const HeadlessOptions& options) {
    // Workers reach the cases by number, so their addresses are gathered once. The collection must
    // not gain or lose cases until the last use of these pointers below.
    std::vector<ecology::EcoCase*> cases;
    cases.reserve(static_cast<std::size_t>(definitions.Cases().Count()));
    for (ecology::EcoCase& c : definitions.Cases().Items())
        cases.push_back(&c);
    // One char per case and not vector<bool>: packed bits would have workers on neighbouring cases
    // writing to the same byte.
    std::vector<char> computed(cases.size(), 0);
    // With --xlsx the table of the evaluation: each case's criteria, kept as its row goes.
    std::vector<ecoresults::ReportCase> evaluated(options.xlsx ? cases.size() : 0);
    cli::InterruptWatch watch({SIGINT, SIGTERM});  // before the workers start
    // A Ctrl-C up to the moment the saved file would be put in place leaves the earlier one.
    const core::CommitGate gate([&watch] { return !watch.Interrupted(); });
    // The rows go out as they come; a save, when asked for, follows the last of them.
    const cli::OrderedRowsOutcome rows = cli::WriteRowsInOrder(
        cases.size(), CsvHeader(),
        [&](std::size_t i, std::string& out) {
            ecology::EcoCase& c = *cases[i];
            definitions.EnsureComputed(c);
            // Noted apart from the case, because without --save the case's own flag is cleared
            // again below, long before the failures are counted.
            computed[i] = c.IsComputed() ? 1 : 0;
            // Copied before the reset below. Each call writes only slot i of a vector sized in
            // advance, so no lock is needed; a case that fails keeps nullopt for its criteria.
            if (options.xlsx) {
                evaluated[i] = {c.Name(), std::string(c.ScenarioName()),
                                std::string(c.StrategyName()), std::nullopt};
                if (c.IsComputed())
                    evaluated[i].criteria = c.Criteria();
            }
            // The row is made while the case still says it is computed; after the reset below the
            // criteria would go out as null and the fields would be empty.
            AppendCsvRow(out, c.Name(), c.ScenarioName(), c.StrategyName(),
                         c.IsComputed() ? &c.Criteria() : nullptr);
            // The flag is cleared together with the results, so that a case does not claim results
            // it no longer holds. With --save both stay, since the file is written from these same
            // cases.
            if (!options.save) {
                c.ResetResults();
                c.SetComputed(false);
            }
        },
        options.jobs.value_or(0), watch, 16);
    // Failed output is tested before incomplete rows, so it decides the status when both hold.
    if (!rows.output) {
        Report("cannot write the results to standard output");
        return kExitOutputFailed;
    }
    if (!rows.complete) {
        Report(cli::kIncompleteOutputMessage);
        return kExitInterrupted;
    }
    // Failures are reported here and not from the row function, so the messages come in collection
    // order whatever order the workers finished in. A failed case does not hold back the save or
    // the workbook; it only turns the final status into kExitNotComputed.
    bool allComputed = true;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (computed[i] == 0) {
            allComputed = false;
            Report("case \"" + cases[i]->Name() +
                   "\" could not be computed (its criteria are not finite)");
        }
    }
    // Reached only when every row went out, so an interrupted evaluation never replaces an earlier
    // saved file.
    if (options.save) {
        const core::IoStatus status =
            ecology::SaveUserDefinitions(definitions, *options.save, setup.streamOptions);
        if (status.interrupted) {
            Report("interrupted; " + *options.save + " was not saved");
            return kExitInterrupted;
        }
        if (!status) {
            Report("the user definitions could not be saved in \"" + *options.save +
                   "\": " + status.message);
            return kExitOutputFailed;
        }
    }
    // Built from the copies in `evaluated`, as the cases have dropped their own results by now
    // unless --save was given too.
    if (options.xlsx) {
        // The workbook of the window's "Export..." of the evaluation of cases.
        const ecoresults::EcologySource source{
            definitions, setup.model, setup.ram,
            options.input ? std::filesystem::path(*options.input) : std::filesystem::path(),
            core::ProgramDirectory()};
        const core::IoStatus status = exporting::WriteXlsx(
            *options.xlsx,
            ecoresults::EvaluationWorkbook(evaluated, source, exporting::ExportTime()));
        if (!status) {
            Report("the workbook could not be written to \"" + *options.xlsx +
                   "\": " + status.message);
            return kExitOutputFailed;
        }
    }
    return allComputed ? kExitOk : kExitNotComputed;
}

int Sweep(const ecology::EcoDefinitions& definitions, const ecology::EcoComputation& computation,
          const HeadlessOptions& options) {
    // The counts are widened before they are multiplied, so the check sees the full product. 1,000
    // scenarios by 1,000 strategies is exactly the limit and runs; 2,000 by 600 is 1,200,000 and
    // is refused before anything is allocated.
    const auto pairs = static_cast<std::size_t>(definitions.Scenarios().Count()) *
                       static_cast<std::size_t>(definitions.Strategies().Count());
    if (pairs > kMaxSweepPairs) {
        Report("too many pairs to evaluate at once: " + std::to_string(pairs) + " (at most " +
               std::to_string(kMaxSweepPairs) + ")");
        return kExitBadInput;
    }
    std::stop_source stop;
    cli::InterruptWatch watch({SIGINT, SIGTERM});  // before the workers start
    const unsigned jobs = options.jobs.value_or(core::DefaultJobs());
    cli::ProgressMeter meter("/");
    // The progress function is also the link between Ctrl-C and the workers: it runs on this
    // thread, asks the watch, and turns an interrupt into a stop request. Without that look the
    // sweep would run on to its end.
    const SweepOutcome outcome = RunPairSweep(definitions, computation, jobs, stop.get_token(),
                                              [&](std::size_t done, std::size_t total) {
                                                  if (watch.Interrupted())
                                                      stop.request_stop();
                                                  meter.Update(done, total);
                                              });
    meter.Finish();
    // A stopped sweep may hold rows that were never evaluated, which would look like failed pairs
    // in the CSV, so none are written.
    if (outcome.stopped) {
        Report("interrupted; no results were written");
        return kExitInterrupted;
    }
    // A pair that fails still gets its row, with names and empty criteria, so the CSV has one row
    // for each pair.
    std::string csv = CsvHeader();
    bool allComputed = true;
    for (const PairResult& p : outcome.pairs) {
        AppendCsvRow(csv, p.caseName, p.scenario, p.strategy, p.computed ? &p.criteria : nullptr);
        if (!p.computed) {
            allComputed = false;
            Report("pair \"" + p.scenario + "\" x \"" + p.strategy + "\" could not be computed");
        }
    }
    // The progress function is no longer called, so from here an interrupt counts through this
    // gate. It is declared after the watch it refers to and is therefore destroyed before it.
    const core::CommitGate gate([&watch] { return !watch.Interrupted(); });
    // A failed or interrupted write outranks pairs that could not be computed.
    if (const int status = WriteCsv(csv, options); status != kExitOk)
        return status;
    return allComputed ? kExitOk : kExitNotComputed;
}

// The printing and chart modes: the command is checked here, then run by the report
// module, which brings Qt.
int RunReportCommand(const std::vector<std::string>& args) {
    // Parsed here so that a mistake in the command is reported without loading the module. The
    // parsed form is used for that check alone; the module is given the original arguments.
    const ParsedReportCommand parsed = ParseReportCommand(args);
    if (!parsed.command) {
        Report(parsed.error);
        return kExitBadInput;
    }
#ifdef KAVRABIO_HAS_REPORTS
    const cli::ModuleEntry entry =
        cli::LoadModuleEntryBesideProgram(kReportsModuleFile, kRunReportSymbol);
    if (!entry) {
        Report("the printing and chart modes could not be started: " + entry.error);
        return kExitBadInput;
    }
    // The pointers lead into the strings of `args`, which outlive the call. The array holds
    // neither the program name nor a closing null, so the module has to go by the count.
    std::vector<const char*> argv;
    argv.reserve(args.size());
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    return entry.As<RunReportFunction>()(static_cast<int>(argv.size()), argv.data());
#else
    Report("this build of kavrabio prints no reports and draws no charts (built without Qt)");
    return kExitBadInput;
#endif
}

}  // namespace

int RunHeadless(const std::vector<std::string>& args) {
    // Asked before the general parser, which therefore never sees a report command.
    if (IsReportCommand(args))
        return RunReportCommand(args);
    const ParsedCommandLine parsed = ParseCommandLine(args);
    if (!parsed.options) {
        Report(parsed.error);
        return kExitBadInput;
    }
    const HeadlessOptions& options = *parsed.options;
    if (options.mode == HeadlessOptions::Mode::kHelp) {
        return cli::WriteStandardOutput(HelpText()) ? kExitOk : kExitOutputFailed;
    }
    if (options.mode == HeadlessOptions::Mode::kVersion) {
        return cli::WriteStandardOutput(cli::VersionText("kavrabio")) ? kExitOk : kExitOutputFailed;
    }

    // Comes before the definitions are loaded, so that the allocations of both loading and
    // computing follow it; the short modes above return without it.
    cli::PrepareHeapForBatchRun();
    // The function is run before WithDefinitions returns, so capturing `options` by reference is
    // sound, and its status becomes the program's.
    return WithDefinitions(options.input,
                           [&](ecology::EcoDefinitions& definitions, const ProgramSetup& setup,
                               const ecology::EcoComputation& computation) {
                               if (options.allPairs)
                                   return Sweep(definitions, computation, options);
                               return Evaluate(definitions, setup, options);
                           });
}

}  // namespace biobench
