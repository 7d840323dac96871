/*
 * Runs the program without a window: it parses the arguments, builds a session of model values,
 * planning objects and calculator, and writes results as CSV. RunEvaluate opens the session, then
 * evaluates either the defined cases one by one or every scenario with every strategy through the
 * sweep. Both paths check the needed year files before calculating, and give up without writing
 * results when they notice an interrupt. Problems are printed by Complain and returned as an exit
 * status; an empty optional from OpenSession or MissingYearFile means carry on.
 */
#include "planning/workbench/headless.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "common/cli/exit_status.h"
#include "common/cli/interrupt_watch.h"
#include "common/cli/program_output.h"
#include "common/cli/progress_meter.h"
#include "common/cli/sweep_runner.h"
#include "common/core/file_io.h"
#include "common/core/profile_file.h"
#include "planning/data/planning_objects.h"
#include "planning/data/user_selections_file.h"
#include "planning/engine/calculator.h"
#include "planning/engine/hydrology_model.h"
#include "planning/engine/model_values.h"
#include "planning/engine/sweep.h"
#include "planning/engine/year_file.h"
#include "planning/mca/mca_file_section.h"
#include "planning/mca/mca_model.h"
#include "planning/workbench/command_line.h"
#include "planning/workbench/results_csv.h"

namespace workbench {
namespace {

using cli::kExitBadInput;
using cli::kExitInterrupted;
using cli::kExitOk;
using cli::kExitOutputFailed;

constexpr const char* kModelValuesFile = "TERVIK.VAL";
constexpr const char* kSettingsFile = "kavratrv.INI";

void Complain(const std::string& message) {
    cli::Report("kavratrv", message);
}

// Everything one headless run works on.
struct Session {
    engine::ModelValues values;
    planning::PlanningObjects objects;
    mca::McaModel mcaModel = mca::McaModel::BuildDefaultModel();
    // Built from mcaModel, so it must stay declared after it: members are initialised in the order
    // of declaration.
    mca::McaFileSection mcaSection{mcaModel};
    // Empty until OpenSession has read the model values. Declared after the values and objects it
    // is built on, so it is destroyed before them.
    std::unique_ptr<engine::Calculator> calculator;
    bool modelDefinitionMode = false;
};

// The message of the problem of one year file (naming it).
std::string YearFileProblem(const engine::HydrologyYearFiles& files,
                            engine::HydrologyYearFiles::Year year) {
    const std::string_view name = engine::HydrologyYearFiles::kFileNames[year];
    for (const std::string& problem : files.Problems()) {
        // A problem belongs to the file when its text contains the file's name. If no text does,
        // the file is reported as missing.
        if (problem.find(name) != std::string::npos)
            return problem;
    }
    return "the hydrology year file " + std::string(name) + " is missing";
}

// The first year file that one of the pairs needs and that could not be read: a case with
// the regulator is simulated with the year files its rainfall class weighs.
std::optional<std::string> MissingYearFile(
    const engine::HydrologyYearFiles& files,
    const std::vector<std::pair<const planning::Scenario*, const planning::Strategy*>>& pairs) {
    using Files = engine::HydrologyYearFiles;
    for (const auto& [scenario, strategy] : pairs) {
        // A pair without a strategy, or whose strategy leaves the regulator off, needs no year
        // file and cannot cause a complaint.
        if (strategy == nullptr || !strategy->MeasureActive(planning::kMeasureRegulator))
            continue;
        // A pair without a scenario is weighed as if its rainfall were 0.0.
        const engine::YearWeights weights =
            engine::YearWeightsFor(scenario != nullptr ? scenario->Rainfall() : 0.0);
        // An unread file matters only if its weight is above zero: with a dry weight of 0, a
        // missing dry year file is passed over and only the wet one can stop the run.
        if (weights.dry > 0 && files.File(Files::kDryYear) == nullptr) {
            return YearFileProblem(files, Files::kDryYear);
        }
        if (weights.wet > 0 && files.File(Files::kWetYear) == nullptr) {
            return YearFileProblem(files, Files::kWetYear);
        }
    }
    return std::nullopt;
}

// Model values, settings, the planning state and the calculator. Returns an exit status
// on failure.
std::optional<int> OpenSession(Session& s, const std::optional<std::string>& input) {
    const std::filesystem::path programDir = core::ProgramDirectory();
    const engine::ModelValuesFileStatus values =
        engine::LoadModelValues(s.values, programDir / kModelValuesFile);
    if (values.Failed()) {
        Complain(values.message);
        return kExitBadInput;
    }

    core::ProfileFile settings;
    // If the settings file cannot be loaded, the mode stays off. Only the value 1 turns it on; a
    // value of 2 leaves it off.
    if (settings.Load(programDir / kSettingsFile)) {
        s.modelDefinitionMode = settings.GetInt("MODEL", "Define", 0) == 1;
    }

    // The calculator is attached before the objects are loaded or built, in the same order as in
    // the window program.
    s.calculator = std::make_unique<engine::Calculator>(s.values, s.objects,
                                                        engine::HydrologyYearFiles::Load());
    s.objects.SetCalculator(s.calculator.get());
    if (input) {
        const core::IoStatus status =
            planning::LoadUserSelections(*input, s.objects, s.mcaSection, s.modelDefinitionMode);
        // A named input that cannot be loaded ends the run. There is no falling back to the
        // predefined objects as at the start of the window program.
        if (!status) {
            Complain(status.message);
            return kExitBadInput;
        }
    } else {
        // Without an input this branch starts from the predefined objects and the built-in MCA
        // section, and does not read the default selections file.
        s.objects.BuildPredefined();
        s.objects.ClearAllCalculated();
        s.mcaSection.ResetToBuiltIn();
    }
    return std::nullopt;
}

// The CSV goes to standard output, or to a file that is written only when complete.
int Deliver(const std::string& csv, const std::optional<std::string>& out) {
    if (const core::IoStatus status = cli::WriteResults(csv, out); !status) {
        Complain(out ? "the results could not be written to \"" + *out + "\": " + status.message
                     : std::string("the results could not be written to standard output"));
        return kExitOutputFailed;
    }
    return kExitOk;
}

int EvaluateCases(Session& s, const HeadlessOptions& o, cli::InterruptWatch& watch) {
    // All pairs are collected up front, so that a missing year file is reported before the first
    // result is asked for.
    std::vector<std::pair<const planning::Scenario*, const planning::Strategy*>> pairs;
    for (const planning::Case& c : s.objects.Cases().Items()) {
        pairs.emplace_back(c.ScenarioRef(), c.StrategyRef());
    }
    if (const auto missing = MissingYearFile(s.calculator->YearFiles(), pairs)) {
        Complain(*missing);
        return kExitBadInput;
    }

    std::string csv = CsvHeader();
    for (planning::Case& c : s.objects.Cases().Items()) {
        // The flag is polled before each case, so a case already begun is finished. With three
        // cases, Ctrl-C during the second stops the run before the third; during the third, this
        // loop no longer sees it.
        if (watch.Interrupted()) {
            Complain("interrupted; no results were written");
            return kExitInterrupted;
        }
        AppendCsvRow(csv, c.Name(), c.ScenarioName(), c.StrategyName(), c.GetResults());
    }
    // Saving comes after the evaluation and before the output: if it fails, the function returns
    // without delivering any CSV.
    if (o.save) {
        const core::IoStatus status =
            planning::SaveUserSelections(*o.save, s.objects, s.mcaSection, s.modelDefinitionMode);
        if (!status) {
            Complain(status.message);
            return kExitOutputFailed;
        }
    }
    return Deliver(csv, std::nullopt);
}

int EvaluateAllPairs(Session& s, const HeadlessOptions& o, cli::InterruptWatch& watch) {
    std::vector<std::pair<const planning::Scenario*, const planning::Strategy*>> pairs;
    // Scenarios form the outer loop. Two scenarios and three strategies give six pairs, and index
    // 3 is the second scenario with the first strategy.
    for (const planning::Scenario& scenario : s.objects.Scenarios().Items()) {
        for (const planning::Strategy& strategy : s.objects.Strategies().Items()) {
            pairs.emplace_back(&scenario, &strategy);
        }
    }
    if (const auto missing = MissingYearFile(s.calculator->YearFiles(), pairs)) {
        Complain(*missing);
        return kExitBadInput;
    }

    std::stop_source stop;
    cli::ProgressMeter progress(" of ");
    std::vector<std::string> lines;  // each row's CSV line, formatted by its worker
    bool complete = false;
    {
        engine::SweepOptions options;
        options.jobs = o.jobs.value_or(cli::DefaultJobs());
        options.stop = stop.get_token();
        options.tick = [&](std::size_t done, std::size_t total) {
            // The tick carries the interrupt over to the sweep: the watch only holds a flag, and
            // the stop token is what the sweep is given to look at.
            if (watch.Interrupted())
                stop.request_stop();
            progress.Update(done, total);
        };
        // Sized before the sweep starts. Each row then writes only its own element, so the vector
        // never reallocates under the workers and they need no lock. The row index must stay below
        // the number of pairs collected above.
        lines.resize(pairs.size());
        options.rowDone = [&lines](std::size_t i, const engine::SweepRow& row) {
            // A pair that matches no defined case gets an empty name, so its line begins with a
            // comma.
            AppendCsvRow(lines[i], row.definedCase != nullptr ? row.definedCase->Name() : "",
                         row.scenario->Name(), row.strategy->Name(), row.results);
        };
        // The second test catches an interrupt that arrived after the last tick: the sweep may
        // then report itself complete, yet the run still counts as interrupted.
        complete = engine::SweepAllPairs(s.objects, *s.calculator, options).complete &&
                   !watch.Interrupted();
    }
    progress.Finish();
    if (!complete) {
        Complain(o.out ? "interrupted; " + *o.out + " was not written"
                       : std::string("interrupted; no results were written"));
        return kExitInterrupted;
    }

    if (!o.out) {
        // Straight to standard output, row by row, without a second copy of the table.
        bool written = cli::WriteStandardOutput(CsvHeader());
        for (const std::string& line : lines) {
            if (!written)
                break;
            // With an item size of 1, fwrite returns the number of bytes written, so any smaller
            // count than the line's size is a failure.
            written = std::fwrite(line.data(), 1, line.size(), stdout) == line.size();
        }
        // Output may still sit in the stdio buffer, so a full disk may show up only at the flush.
        // Without this check such a loss would end with the success status.
        if (!written || std::fflush(stdout) != 0) {
            Complain("the results could not be written to standard output");
            return kExitOutputFailed;
        }
        return kExitOk;
    }
    std::string csv = CsvHeader();
    // The exact total is added up first so that the string allocates once. A header of 100 bytes
    // and two lines of 60 reserve 220.
    std::size_t bytes = csv.size();
    for (const std::string& line : lines)
        bytes += line.size();
    csv.reserve(bytes);
    for (std::string& line : lines) {
        csv += line;
        // Swapping with a temporary frees the line's memory at once, where clear() would normally
        // keep the capacity. The rows therefore shrink away while the joined text fills up.
        std::string().swap(line);
    }
    return Deliver(csv, o.out);
}

int RunEvaluate(const HeadlessOptions& o) {
    // Ctrl-C from here on is only noted: the sweep stops at the next pairs, the case
    // evaluation at the next case, and an output being written is finished (a file is
    // renamed into place only when complete), so nothing is left half-written.
    cli::InterruptWatch watch;
    // The watch already exists here, so Ctrl-C while the session opens is noted too, but acted on
    // only at the first poll during the evaluation.
    Session session;
    if (const auto failed = OpenSession(session, o.input))
        return *failed;
    return o.allPairs ? EvaluateAllPairs(session, o, watch) : EvaluateCases(session, o, watch);
}

}  // namespace

std::optional<int> RunHeadless(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    const ParsedCommandLine parsed = ParseCommandLine(args);
    // This test has to come before the one for options: no headless mode asked for is not an
    // error, while a headless mode without valid options is.
    if (!parsed.headless)
        return std::nullopt;
    if (!parsed.options) {
        Complain(parsed.error);
        return kExitBadInput;
    }
    if (parsed.options->mode == HeadlessOptions::Mode::kHelp) {
        // Help is answered before any session is opened, so it works even if the model values file
        // is damaged.
        return cli::WriteStandardOutput(HelpText()) ? kExitOk : kExitOutputFailed;
    }
    return RunEvaluate(*parsed.options);
}

int RunDefaultEvaluation() {
    return RunEvaluate(HeadlessOptions{});
}

}  // namespace workbench
