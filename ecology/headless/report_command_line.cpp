/*
 * Turns the arguments of a printing or chart run into a ReportCommand, or into an error text when
 * they are refused. The first argument fixes the mode, then one pass over the rest gathers the
 * options and at most one definitions file. Which options must or must not go together is checked
 * only after that pass, so they may stand in any order. Option does the matching and moves the
 * shared index past a value given as a separate argument.
 */
#include "ecology/headless/report_command_line.h"

#include <charconv>

#include "common/cli/command_line.h"

namespace biobench {
namespace {

ParsedReportCommand Fail(std::string why) {
    // Leaves `command` empty, which is how the caller tells a refusal from a parsed command.
    ParsedReportCommand p;
    p.error = std::move(why);
    return p;
}

// "--name value" or "--name=value"; false when it is not this option.
bool Option(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
            std::optional<std::string>& value) {
    const std::string& arg = args[i];
    if (arg == name) {
        // Moves the caller's index onto the value, so that the caller's own ++i then steps past
        // both. A missing or empty next argument gives nullopt, yet the option still counts as
        // matched, so the caller can report the missing value by the option's name.
        value = i + 1 < args.size() ? std::optional<std::string>(args[++i]) : std::nullopt;
        if (value && value->empty())
            value.reset();
        return true;
    }
    // The length test keeps arg[name.size()] in range, and the '=' test keeps longer names apart:
    // for "--font", the argument "--font-size=12" has '-' at index 6 and does not match.
    if (arg.size() > name.size() + 1 && arg.compare(0, name.size(), name) == 0 &&
        arg[name.size()] == '=') {
        value = arg.substr(name.size() + 1);
        return true;
    }
    return false;
}

}  // namespace

bool IsReportCommand(const std::vector<std::string>& args) {
    // rfind(text, 0) == 0 is a prefix test, so "--print=analysis" counts but "--printer" does not.
    return !args.empty() &&
           (args[0] == "--print" || args[0] == "--charts" || args[0].rfind("--print=", 0) == 0 ||
            args[0].rfind("--charts=", 0) == 0 || args[0] == "--ram-demo" ||
            args[0].rfind("--ram-demo=", 0) == 0);
}

// Needs at least one argument, as Option reads args[0] unchecked; IsReportCommand is false for an
// empty list.
ParsedReportCommand ParseReportCommand(const std::vector<std::string>& args) {
    using Kind = ecoresults::ReportRequest::Kind;
    ReportCommand c;
    std::size_t i = 0;
    std::optional<std::string> value;
    if (Option(args, i, "--print", value)) {
        if (!value || (*value != "evaluation" && *value != "analysis"))
            return Fail("--print needs \"evaluation\" or \"analysis\"");
        c.request.kind = *value == "evaluation" ? Kind::kEvaluationReport : Kind::kAnalysisReport;
    } else if (Option(args, i, "--charts", value)) {
        if (!value)
            return Fail("--charts needs a folder");
        c.request.kind = Kind::kCharts;
        c.request.chartsDir = *value;
    } else if (Option(args, i, "--ram-demo", value)) {
        if (!value)
            return Fail("--ram-demo needs a folder");
        c.request.kind = Kind::kRamDemo;
        c.request.chartsDir = *value;
    } else {
        return Fail("--print, --charts or --ram-demo must be the first argument");
    }
    std::optional<std::string> pdf;
    std::optional<std::string> scenario;
    std::optional<std::string> strategy;
    const bool report = c.request.kind != Kind::kCharts && c.request.kind != Kind::kRamDemo;
    // After "--charts DIR" i is 1 and the loop starts at 2; after "--charts=DIR" it is still 0 and
    // the loop starts at 1.
    for (++i; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const std::string name = arg.substr(0, arg.find('='));
        // The page and PDF options are known only to the two --print modes: after --charts,
        // "--pdf" ends up in the unknown-argument refusal below.
        const bool takesValue = name == "--scenario" || name == "--strategy" ||
                                (report && (name == "--pdf" || name == "--font" ||
                                            name == "--font-size" || name == "--paper"));
        if (takesValue) {
            (void)Option(args, i, name, value);
            if (!value)
                return Fail(name + " needs a value");
        }
        if (!takesValue && report && arg == "--landscape") {
            c.request.landscape = true;
        } else if (!takesValue && arg.size() > 1 && arg[0] == '-') {
            return Fail(cli::UnknownArgument("kavrabio", arg));
        } else if (!takesValue && c.input) {
            return Fail("only one user-definitions file can be printed, got \"" + *c.input +
                        "\" and \"" + arg + "\"");
        } else if (!takesValue) {
            c.input = arg;
        } else if (name == "--pdf") {
            pdf = value;
        } else if (name == "--scenario") {
            scenario = value;
        } else if (name == "--strategy") {
            strategy = value;
        } else if (name == "--font") {
            c.request.fontName = value;
        } else if (name == "--font-size") {
            int n = 0;
            const auto [end, ec] = std::from_chars(value->data(), value->data() + value->size(), n);
            // from_chars stops at the first character it cannot use, so the test of `end` refuses
            // "12px"; a number too large for int is refused through `ec`.
            if (ec != std::errc() || end != value->data() + value->size() || n < 1 || n > 500)
                return Fail("--font-size needs a whole number of pixels from 1 to 500");
            c.request.fontSize = n;
        } else if (name == "--paper") {
            if (*value != "A4" && *value != "Letter")
                return Fail("--paper needs A4 or Letter");
            c.request.paper = value;
        }
    }
    if (report && !pdf)
        return Fail("--print needs --pdf OUT.pdf");
    if (report)
        c.request.pdf = *pdf;
    // Analysis, charts and the RAM demo each work on one scenario with one strategy; only the
    // evaluation report does without, and refuses them.
    const bool needsPair = c.request.kind != Kind::kEvaluationReport;
    if (needsPair && (!scenario || !strategy))
        return Fail(std::string(report                            ? "--print analysis"
                                : c.request.kind == Kind::kCharts ? "--charts"
                                                                  : "--ram-demo") +
                    " needs --scenario and --strategy");
    if (!needsPair && (scenario || strategy))
        return Fail("--print evaluation takes no --scenario or --strategy");
    if (scenario)
        c.request.scenario = *scenario;
    if (strategy)
        c.request.strategy = *strategy;
    ParsedReportCommand parsed;
    parsed.command = std::move(c);
    return parsed;
}

}  // namespace biobench
