/*
 * Parses the arguments of a ranking run, loads the model and weights, scores the alternatives and
 * writes one CSV row for each. Parsing opens no file and yields either options or an error text.
 * LoadRankInput turns the options into a model and weights, and RunRank turns those into scores,
 * ranks and text. The weights must pass WeightsProblem in the parser before the loader normalises
 * them, so options filled in by other code need the same check first.
 */
#include "planning/headless/rank_command.h"

#include <charconv>
#include <cmath>
#include <filesystem>

#include "common/cli/exit_status.h"
#include "common/cli/interrupt_watch.h"
#include "common/cli/program_output.h"
#include "common/cli/results_csv.h"
#include "common/core/file_io.h"
#include "planning/data/planning_objects.h"
#include "planning/data/user_selections_file.h"
#include "planning/headless/program_settings.h"
#include "planning/mca/mca_file_section.h"
#include "planning/mca/mca_model.h"
#include "planning/mca/ranking.h"

namespace workbench {
namespace {

// "--name=value" or "--name value"; false when the value is missing or empty.
std::optional<std::string> OptionValue(const std::vector<std::string>& args, std::size_t& i,
                                       const std::string& name) {
    const std::string& arg = args[i];
    std::string value;
    // The caller has already matched the name with IsOption, so a longer argument has "=" right
    // after it: "--out=a.csv" gives substr(6), "a.csv". In the separate form i moves on to the
    // value, which keeps the caller's loop from reading it again as an argument.
    if (arg.size() > name.size())
        value = arg.substr(name.size() + 1);
    else if (i + 1 < args.size())
        value = args[++i];
    // Both "--out=" and a bare "--out" at the end of the line arrive here empty.
    if (value.empty())
        return std::nullopt;
    return value;
}

bool IsOption(const std::string& arg, const std::string& name) {
    // The "=" belongs to the prefix, so "--output" is not taken for "--out".
    return arg == name || arg.rfind(name + "=", 0) == 0;
}

// Reads exactly five numbers with single commas between them. from_chars skips no leading blanks,
// so "1, 2,3,4,5" is refused at its second number.
std::optional<std::array<double, 5>> ParseWeights(const std::string& text) {
    std::array<double, 5> w{};
    const char* p = text.data();
    const char* end = p + text.size();
    for (std::size_t k = 0; k < w.size(); ++k) {
        const auto [next, ec] = std::from_chars(p, end, w[k]);
        if (ec != std::errc() || next == p)
            return std::nullopt;
        p = next;
        // A comma must follow each number but the fifth. "1,2,3,4" fails here at k = 3, where p
        // has reached the end.
        if (k + 1 < w.size()) {
            if (p == end || *p != ',')
                return std::nullopt;
            ++p;
        }
    }
    // Text left after the fifth number refuses the whole value: "1,2,3,4,5,6" stops at ",6".
    if (p != end)
        return std::nullopt;
    return w;
}

ParsedRank Refuse(std::string why) {
    ParsedRank p;
    p.error = std::move(why);
    return p;
}

}  // namespace

ParsedRank ParseRankCommandLine(const std::vector<std::string>& args) {
    RankOptions o;
    // Starts at 1 because args[0] is "--rank" itself.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (IsOption(arg, "--class-weights")) {
            const auto value = OptionValue(args, i, "--class-weights");
            if (!value)
                return Refuse("--class-weights needs five numbers W1,W2,W3,W4,W5");
            const auto weights = ParseWeights(*value);
            if (!weights) {
                return Refuse(
                    "--class-weights needs five numbers W1,W2,W3,W4,W5, none "
                    "negative and not all 0, not \"" +
                    *value + "\"");
            }
            // Five readable numbers can still be unusable as weights; the reason is passed on to
            // the user. LoadRankInput depends on this check having passed.
            if (const std::string why = mca::WeightsProblem(*weights); !why.empty())
                return Refuse("--class-weights \"" + *value + "\" cannot be used: " + why);
            o.classWeights = weights;
        } else if (IsOption(arg, "--out")) {
            const auto value = OptionValue(args, i, "--out");
            if (!value)
                return Refuse("--out needs a file name");
            o.out = value;
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A lone "-" is too short for this branch and is taken as the input name.
            return Refuse("unknown option \"" + arg + "\" (see kavratrv --help)");
        } else if (o.input) {
            // A second input is refused, whereas a repeated option simply replaces its earlier
            // value.
            return Refuse("only one user-selections file can be ranked, got \"" + *o.input +
                          "\" and \"" + arg + "\"");
        } else {
            o.input = arg;
        }
    }
    ParsedRank parsed;
    parsed.options = o;
    return parsed;
}

std::optional<RankInput> LoadRankInput(const RankOptions& o) {
    planning::PlanningObjects objects;
    // Without an input file these defaults are what gets ranked, and the settings file is not read
    // at all.
    RankInput in{mca::McaModel::BuildDefaultModel(), mca::McaModel::InitialClassWeights()};
    if (o.input) {
        mca::McaFileSection section(in.model);
        const bool modelDefinition = ReadProgramSettings(core::UserFolders::FromEnvironment(
                                                             core::UserEnvironment::Current()))
                                         .modelDefinition;
        const core::IoStatus status =
            planning::LoadUserSelections(*o.input, objects, section, modelDefinition);
        if (!status) {
            cli::Report("kavratrv", status.message);
            return std::nullopt;
        }
    }
    // The entered weights replace the initial ones whether or not a file was loaded. The result is
    // dereferenced on the strength of the parser's WeightsProblem check.
    if (o.classWeights)
        in.weights = *mca::NormalisedClassWeights(*o.classWeights);
    return in;
}

int RunRank(const RankOptions& o) {
    const std::optional<RankInput> in = LoadRankInput(o);
    if (!in)
        return cli::kExitBadInput;
    // Ctrl-C once the input is read is only noted: the ranking is not put in place.
    cli::InterruptWatch watch;
    // The gate's function refers to `watch`, so the gate is declared after it and destroyed before
    // it.
    const core::CommitGate gate([&watch] { return !watch.Interrupted(); });
    const mca::McaModel& model = in->model;
    const mca::ClassWeights& weights = in->weights;
    const std::vector<double> scores = mca::ScoreAlternatives(model, weights);
    const std::vector<int> ranks = mca::RanksOf(scores);
    std::string csv = "row,case,scenario,strategy,score,rank\n";
    for (int k = 0; k < model.Alternatives.Count(); ++k) {
        const mca::HierarchyNode& a = *model.Alternatives.At(k);
        // Scores and ranks run parallel to the alternatives: position k belongs to the same
        // alternative in all three, and is also the zero-based "row" column.
        const auto i = static_cast<std::size_t>(k);
        csv += std::to_string(k) + ",";
        // The rank is a whole number, printed as such by the 17-digit format.
        const double values[] = {scores[i], static_cast<double>(ranks[i])};
        cli::AppendCsvRow(csv, a.Name(), a.ScenarioName, a.StrategyName, values);
    }
    // An interrupt noted during scoring skips the write. One that the writer reports ends in the
    // same branch below.
    const core::IoStatus status =
        watch.Interrupted() ? core::IoStatus::Interrupted() : cli::WriteResults(csv, o.out);
    // Tested before the general failure so that an interrupted run gets its own message and exit
    // status.
    if (status.interrupted) {
        cli::Report("kavratrv", "interrupted; no ranking was written");
        return cli::kExitInterrupted;
    }
    if (!status) {
        cli::Report("kavratrv", o.out ? "the ranking could not be written to \"" + *o.out +
                                            "\": " + status.message
                                      : std::string("the ranking could not be written to "
                                                    "standard output"));
        return cli::kExitOutputFailed;
    }
    return cli::kExitOk;
}

}  // namespace workbench
