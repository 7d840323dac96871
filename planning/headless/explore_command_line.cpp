/*
 * Turns the argument strings of the two modes into one ExploreOptions, or into a one-line refusal.
 * A single pass matches each argument against the known options, converts its value with the small
 * strict parsers above it and stores it; the first argument that does not fit ends the parse.
 * Rules that span several arguments, such as what a mode requires or excludes, wait until the pass
 * is over, because options may come in any order. The values are checked here for form and range,
 * without opening a file or folder.
 */
#include "planning/headless/explore_command_line.h"

#include <charconv>
#include <string_view>

#include "common/cli/command_line.h"
#include "planning/data/case.h"
#include "planning/engine/exploration/exploration_part.h"
#include "planning/engine/exploration/scenario_space.h"

namespace workbench {
namespace {

// Leaves `options` unset, which is how RunExploreCommand recognises a refusal and reports `error`.
// Whatever was parsed so far is dropped with the caller's local options, so a value half written
// before a refusal never gets out.
ParsedExplore Refuse(std::string why) {
    ParsedExplore p;
    p.error = std::move(why);
    return p;
}

// Used with unsigned types, for which from_chars takes neither a sign nor a leading space.
template <typename T>
bool WholeNumber(std::string_view text, T& value) {
    // A number too large for T gives an error code instead of wrapping, and comparing `end` with
    // the end of the text refuses trailing characters: "12" passes, "12x" does not.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

bool RealNumber(std::string_view text, double& value) {
    // from_chars reads the decimal point the same way in every locale. It also accepts "nan" and
    // "inf", so a caller with limits has to word its test to cover them.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// "rN": a result index 0 to 41.
std::optional<std::size_t> ResultIndex(std::string_view text) {
    // The refusal texts below spell out "0 to 41" by hand, so they must change together with
    // kCaseResultCount. "r7" and "R7" both give 7; "r" alone, "7" and "r42" give nothing.
    std::size_t index = 0;
    if (text.size() < 2 || (text[0] != 'r' && text[0] != 'R') ||
        !WholeNumber(text.substr(1), index) || index >= planning::kCaseResultCount) {
        return std::nullopt;
    }
    return index;
}

// Splits at every comma and keeps empty items: "a,,b" gives "a", "" and "b", and an empty text
// gives one empty item. The callers thus see a stray comma as an item rather than losing it
// silently.
std::vector<std::string> CommaList(const std::string& text) {
    std::vector<std::string> items;
    std::size_t at = 0;
    for (;;) {
        const std::size_t comma = text.find(',', at);
        // Without a further comma the count is npos - at, which substr cuts to the end of the
        // text, so the last item needs no case of its own.
        items.push_back(text.substr(at, comma - at));
        if (comma == std::string::npos)
            return items;
        at = comma + 1;
    }
}

}  // namespace

// Looks at the first argument alone; either word in a later place does not select these modes.
bool AsksForExplore(const std::vector<std::string>& args) {
    return !args.empty() && (args[0] == "--explore" || args[0] == "--merge");
}

ParsedExplore ParseExploreCommandLine(const std::vector<std::string>& args) {
    ExploreOptions o;
    // at() throws on an empty list, so the caller has to have tested the arguments first, as
    // AsksForExplore does.
    o.merge = args.at(0) == "--merge";
    const std::string mode = args[0];
    bool samplesGiven = false;
    bool outGiven = false;
    bool exploreOnly = false;  // an option of --explore that --merge does not take
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string value;
        // `value` is new for each argument, and the branches call take before they look at it. In
        // the conditions below the order around || therefore matters: the conversions run only
        // once take has succeeded.
        const auto take = [&](const std::string& name) {
            return cli::TakeOptionValue(args, i, name, value);
        };
        if (cli::OptionMatches(arg, "--samples")) {
            // Zero is refused here, so the initial 0 of `samples` can only mean that the option
            // was not given. When a single-valued option is repeated, the last one counts.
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
            // The colon is searched from the equals sign on, so colon - eq - 1 cannot wrap. For
            // "Rainfall=0:1" eq is 8 and colon 10: the low end is the one character at 9, the high
            // end starts at 11. The npos tests come before these positions are used.
            const std::size_t eq = take("--range") ? value.find('=') : std::string::npos;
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
            // Ranges add up instead of replacing each other, so a second one for the same variable
            // would be ambiguous. They are compared by index, not by text.
            for (const ExploreOptions::Range& earlier : o.ranges) {
                if (earlier.variable == r.variable)
                    return Refuse("--range is given twice for " +
                                  std::string(engine::kSpaceVariableNames[r.variable]));
            }
            o.ranges.push_back(r);
            exploreOnly = true;
        } else if (cli::OptionMatches(arg, "--strategies")) {
            if (!take("--strategies"))
                return Refuse("--strategies needs the names of strategies, NAME,...");
            o.strategies = CommaList(value);
            exploreOnly = true;
        } else if (cli::OptionMatches(arg, "--rank-by")) {
            // Without a colon the whole value is the result and the way is "max". "r3:min" becomes
            // the pair (3, true), true meaning that lower is better; "r3:" has an empty way and is
            // refused.
            const std::size_t colon = take("--rank-by") ? value.find(':') : std::string::npos;
            const auto index = ResultIndex(value.substr(0, colon));
            const std::string way = colon == std::string::npos ? "max" : value.substr(colon + 1);
            if (!index || (way != "max" && way != "min"))
                return Refuse("--rank-by needs rN, rN:max or rN:min with N from 0 to 41");
            o.rankBy = std::make_pair(*index, way == "min");
            exploreOnly = true;
        } else if (arg == "--samples-out") {
            o.samplesOut = exploreOnly = true;
        } else if (cli::OptionMatches(arg, "--shard")) {
            // "2/4" gives shard 2 of 4. M = 0 needs no test of its own, since K must be at least 1
            // and at most M; M is also capped at 1048576.
            const std::size_t slash = take("--shard") ? value.find('/') : std::string::npos;
            if (slash == std::string::npos || !WholeNumber(value.substr(0, slash), o.shard) ||
                !WholeNumber(value.substr(slash + 1), o.shards) || o.shard < 1 ||
                o.shard > o.shards || o.shards > (1u << 20)) {
                return Refuse("--shard needs K/M with 1 <= K <= M");
            }
            exploreOnly = true;
        } else if (cli::OptionMatches(arg, "--min-coverage")) {
            // Written as the negation of the allowed range so that "nan", for which every
            // comparison is false, is refused too. A merge searches for the boxes itself, so this
            // option does not set exploreOnly.
            if (!take("--min-coverage") || !RealNumber(value, o.minCoverage) ||
                !(o.minCoverage > 0.0 && o.minCoverage <= 1.0)) {
                return Refuse("--min-coverage needs a share above 0 and at most 1");
            }
        } else if (cli::OptionMatches(arg, "--charts")) {
            if (!take("--charts"))
                return Refuse("--charts needs rN,... or none");
            // "none" leaves the list empty but still sets `charts`, which ChooseDrawer reads as no
            // charts wanted; an unset `charts` means the default choice.
            std::vector<std::size_t> charts;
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
            // An unknown option is refused here instead of being taken for a file or folder name.
            // A single "-" is let through as a name.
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
    // exploreOnly records that an option was given, not its value, so a merge refuses "--seed 1"
    // although 1 is the default.
    if (o.merge) {
        if (exploreOnly)
            return Refuse(
                "--merge takes only the folders, --out, --min-coverage, --charts and --jobs");
        // `out` has a default that a merge must not fall back on, hence the separate flag for
        // whether it was given.
        if (o.mergeDirs.empty() || !outGiven)
            return Refuse("--merge needs the folders of the parts and --out DIR");
    } else if (!samplesGiven) {
        return Refuse("--explore needs --samples N");
    }
    ParsedExplore parsed;
    parsed.options = std::move(o);
    return parsed;
}

// The defaults named in this text (seed 1, explore/, coverage 0.5) repeat the initial values in
// ExploreOptions and have to be changed with them.
std::string ExploreHelpText() {
    return "  kavratrv --explore [FILE.TRV] --samples N [--seed S] [--range VAR=LO:HI ...]\n"
           "           [--strategies NAME,...] [--rank-by rN[:min|max]] [--samples-out]\n"
           "           [--shard K/M] [--min-coverage C] [--charts rN,...|none] [--jobs N]\n"
           "           [--out DIR]\n"
           "      Evaluate the strategies of the file (or those named) in N futures drawn\n"
           "      by Latin hypercube sampling (seed S, default 1) and write to DIR (default\n"
           "      explore/): summary.csv (per strategy and result: minimum, 5th, 50th and\n"
           "      95th percentile, maximum, mean; the share of samples in which it ranks\n"
           "      first and its largest regret), discovery.csv (per strategy the densest\n"
           "      box of scenario variables in which it ranks first),\n"
           "      discovery-trajectory.csv (every box on the way), charts/ and, with\n"
           "      --samples-out, samples.csv (one row per case).\n"
           "      PopulationGrowth, ShrimpPriceIncrease and ClimateChange are sampled over\n"
           "      an interval: by default the span of the file's scenarios, climate change\n"
           "      widened to take in 0..1 (its values between 0 and 1 interpolate; below 0\n"
           "      is no change). Rainfall (-1 dry, 0 average, 1 wet), TectonicLift and\n"
           "      SandTransport (0, 0.5, 1) act only through their levels and are sampled\n"
           "      over them, each level drawn equally often; --range VAR=LO:HI keeps the\n"
           "      levels inside LO..HI. Samples are ranked by the MCA total score, each\n"
           "      criterion classified by its class borders, or with --rank-by by one\n"
           "      result, highest first (min: lowest first); ties share a first place.\n"
           "      The boxes come from patient rule induction: each step peels 5 % of the\n"
           "      box's samples off one end of an interval variable, or one end level of a\n"
           "      level variable, taking of the peels that keep coverage C (default 0.5) of\n"
           "      the first places and 5 % of the samples the one that gains the most\n"
           "      density per sample removed, until none is left; the densest box is then\n"
           "      pasted (widened by 1 % or one level at a time while that raises its\n"
           "      density). --min-coverage C chooses another trade-off.\n"
           "      --shard K/M evaluates the K-th of M parts of the same samples and writes\n"
           "      DIR/explore-part-K-of-M.txt (and DIR/samples-K-of-M.csv), so that the\n"
           "      shards may share DIR.\n"
           "  kavratrv --merge DIR... --out DIR [--min-coverage C] [--charts rN,...|none]\n"
           "           [--jobs N]\n"
           "      Combine the parts in the folders into the outputs of the whole run. A\n"
           "      part whose checksum does not match or whose figures contradict each\n"
           "      other is refused.\n";
}

}  // namespace workbench
