/*
 * Measures how firmly a ranking holds, by finding the weight values at which neighbouring
 * alternatives tie and, on request, by sampling varied weights. The parser takes out its own
 * options and leaves the rest to the ranking parser, so both commands treat input, class weights
 * and output alike. RunRobustness loads through LoadRankInput, builds one RankingProblem and has
 * RobustnessCsv put both tables into a single text. That text is written in one go at the end, so
 * an interrupt during sampling leaves no partial output.
 */
#include "planning/headless/robustness_command.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <stop_token>

#include "common/cli/exit_status.h"
#include "common/cli/interrupt_watch.h"
#include "common/cli/program_output.h"
#include "common/cli/results_csv.h"
#include "common/core/file_io.h"
#include "planning/mca/rank_frequencies.h"
#include "planning/mca/ranking_problem.h"
#include "planning/mca/tie_values.h"

namespace workbench {
namespace {

constexpr const char* kFlag = "--robustness";

// Takes "--name=value" or "--name value" at args[i]; nullopt when it is another argument.
// An empty value stays empty, for the caller to refuse.
std::optional<std::string> TakeValue(const std::vector<std::string>& args, std::size_t& i,
                                     const std::string& name) {
    const std::string& arg = args[i];
    // "--samples=10" gives "10" and leaves i alone; "--samples 10" moves i on to the value, so the
    // caller's loop passes over it.
    if (arg.rfind(name + "=", 0) == 0)
        return arg.substr(name.size() + 1);
    if (arg != name)
        return std::nullopt;
    // A name at the end of the line gives an empty string rather than nullopt. The caller then
    // refuses it as a bad value instead of handing it to the ranking parser as a foreign argument.
    return i + 1 < args.size() ? args[++i] : std::string();
}

// "Whole" is about the text, not the number: nothing may be left over, so "12x" fails. With T =
// double "0.2" is accepted; with T = int it stops at the point and fails. A number too large for T
// fails through ec.
template <typename T>
bool ParseWhole(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto [next, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && next == end && !text.empty();
}

ParsedRobustness Refuse(std::string why) {
    ParsedRobustness p;
    p.error = std::move(why);
    return p;
}

void AppendTie(std::string& csv, const mca::RankingProblem& p, const mca::TieValue& t) {
    // No comma comes first, because the pair's text already ends with one.
    cli::AppendCsvField(csv, mca::WeightName(p, t.weight));
    csv += ',';
    csv += mca::KindName(t.weight.kind);
    for (const double v : {t.current, t.tieValue, t.change}) {
        csv += ',';
        cli::AppendCsvNumber(csv, v);
    }
}

// The CSV text of both tables.
std::optional<std::string> RobustnessCsv(const mca::RankingProblem& p, bool everyWeight,
                                         int samples, double spread, std::uint64_t seed,
                                         cli::InterruptWatch& watch) {
    std::string csv = "upper,lower,gap,weight,kind,current,tie_value,change\n";
    for (const mca::TiePair& pair : mca::TieValues(p, everyWeight)) {
        // The first three fields are the same for every tie of a pair, so they are built once and
        // repeated at the start of each row.
        std::string names;
        cli::AppendCsvField(names, p.alternativeNames[static_cast<std::size_t>(pair.upper)]);
        names += ',';
        cli::AppendCsvField(names, p.alternativeNames[static_cast<std::size_t>(pair.lower)]);
        names += ',';
        cli::AppendCsvNumber(names, pair.gap);
        names += ',';
        // The text already ends in a comma, so four more make the five empty fields from weight to
        // change.
        if (pair.ties.empty())
            csv += names + ",,,,\n";
        for (const mca::TieValue& t : pair.ties) {
            csv += names;
            AppendTie(csv, p, t);
            csv += '\n';
        }
    }
    // With 0 samples the tie table is the whole output, and the watch is not consulted in this
    // function.
    if (samples <= 0)
        return csv;
    // The callback turns a noted interrupt into a stop request, which SampleRanks can see through
    // the token.
    std::stop_source stop;
    const mca::RankFrequencies f = mca::SampleRanks(
        p, samples, spread, seed,
        [&](int) {
            if (watch.Interrupted())
                stop.request_stop();
        },
        stop.get_token());
    // The watch is asked again because an interrupt may come after the last callback. Nullopt
    // tells the caller that the run was interrupted.
    if (f.stopped || watch.Interrupted())
        return std::nullopt;
    // The previous row has ended its line, so this break produces the blank line between the
    // tables.
    csv += "\ncase";
    for (int r = 1; r <= f.alternatives; ++r)
        csv += ",rank" + std::to_string(r);
    csv += '\n';
    for (int k = 0; k < f.alternatives; ++k) {
        cli::AppendCsvField(csv, p.alternativeNames[static_cast<std::size_t>(k)]);
        // Alternatives count from 0 but ranks from 1, in the column names as well as in Count.
        for (int r = 1; r <= f.alternatives; ++r)
            csv += ',' + std::to_string(f.Count(k, r));
        csv += '\n';
    }
    return csv;
}

}  // namespace

bool AsksForRobustness(const std::vector<std::string>& args) {
    for (const std::string& a : args) {
        // The whole argument must match, at any position; "--robustness=1" does not count.
        if (a == kFlag)
            return true;
    }
    return false;
}

ParsedRobustness ParseRobustnessCommandLine(const std::vector<std::string>& args) {
    RobustnessOptions o;
    // The options of --rank itself are left to its own parser.
    std::vector<std::string> rankArgs;
    // Starts at 0 so that "--rank" is passed on too: the ranking parser skips its first argument
    // without looking at it.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == kFlag)
            continue;
        if (arg == "--all") {
            o.everyWeight = true;
        } else if (const auto n = TakeValue(args, i, "--samples")) {
            if (!ParseWhole(*n, o.samples) || o.samples < 0 ||
                o.samples > mca::kLargestSampleCount) {
                return Refuse("--samples needs a whole number from 0 to " +
                              std::to_string(mca::kLargestSampleCount) + ", not \"" + *n + "\"");
            }
        } else if (const auto p = TakeValue(args, i, "--spread")) {
            // Written as a negated range so that "nan", which from_chars can read, is refused:
            // both of its comparisons are false.
            if (!ParseWhole(*p, o.spread) || !(o.spread >= 0.0 && o.spread <= mca::kLargestSpread))
                return Refuse("--spread needs a number from 0 to 0.9, not \"" + *p + "\"");
        } else if (const auto s = TakeValue(args, i, "--seed")) {
            // The seed is unsigned, for which from_chars accepts no minus sign, so "-1" is refused
            // rather than wrapped round.
            if (!ParseWhole(*s, o.seed))
                return Refuse("--seed needs a whole number from 0 to 18446744073709551615, not \"" +
                              *s + "\"");
        } else {
            // Unknown options go this way as well and are refused by the ranking parser. The order
            // is kept, so "--out" still stands before its file name.
            rankArgs.push_back(arg);
        }
    }
    ParsedRank rank = ParseRankCommandLine(rankArgs);
    if (!rank.options)
        return Refuse(rank.error);
    o.rank = *rank.options;
    ParsedRobustness parsed;
    parsed.options = o;
    return parsed;
}

int RunRobustness(const RobustnessOptions& o) {
    const std::optional<RankInput> in = LoadRankInput(o.rank);
    if (!in)
        return cli::kExitBadInput;
    // Ctrl-C once the input is read is only noted: the sampling stops, and no table is
    // written or put in place.
    cli::InterruptWatch watch;
    const core::CommitGate gate([&watch] { return !watch.Interrupted(); });
    const auto problem = mca::RankingProblem::FromModel(in->model, in->weights);
    const std::optional<std::string> csv =
        RobustnessCsv(problem, o.everyWeight, o.samples, o.spread, o.seed, watch);
    // Missing text means the sampling was interrupted; it becomes the same status that an
    // interrupted write gives, and both share the branch below.
    const core::IoStatus status =
        csv ? cli::WriteResults(*csv, o.rank.out) : core::IoStatus::Interrupted();
    if (status.interrupted) {
        cli::Report("kavratrv", "interrupted; no robustness tables were written");
        return cli::kExitInterrupted;
    }
    if (!status) {
        cli::Report("kavratrv", o.rank.out ? "the robustness tables could not be written to \"" +
                                                 *o.rank.out + "\": " + status.message
                                           : std::string("the robustness tables could not be "
                                                         "written to standard output"));
        return cli::kExitOutputFailed;
    }
    return cli::kExitOk;
}

}  // namespace workbench
