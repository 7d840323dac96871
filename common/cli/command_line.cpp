/*
 * Turns the argument list into either a window start or a headless run. The first argument alone
 * picks the route: help and version are answered at once, --evaluate goes on to a loop over the
 * remaining arguments, and everything else goes to the window's parser. Parsing stops at the first
 * problem, and each refusal is built by Fail, so the caller sees headless set with an error and no
 * options.
 */
#include "common/cli/command_line.h"

#include <charconv>

#include "common/core/build_config.h"

namespace cli {

// The character after the name must be '=', so "--save=a" matches "--save" while "--saves" does
// not and ends up as an unknown option.
bool OptionMatches(const std::string& arg, const std::string& name) {
    return arg == name || (arg.size() > name.size() && arg.compare(0, name.size(), name) == 0 &&
                           arg[name.size()] == '=');
}

// Expects args[i] to have passed OptionMatches for `name`, so a longer argument can only be the
// "=" form. "--save=a" yields "a" and leaves i alone; "--save" followed by "a" moves i onto the
// value, so that the caller's loop does not read it again as an argument.
bool TakeOptionValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
                     std::string& value) {
    const std::string& arg = args[i];
    if (arg.size() > name.size()) {
        value = arg.substr(name.size() + 1);
        return !value.empty();
    }
    if (i + 1 >= args.size())
        return false;
    value = args[++i];
    return !value.empty();
}

// from_chars accepts no sign or leading space for an unsigned number and reports overflow through
// ec. It stops quietly at the first character that is not a digit, so the end check is what
// refuses "8x"; "0" and "1025" fail on the range.
std::optional<unsigned> ParseJobs(const std::string& value, std::string& error) {
    unsigned n = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (ec != std::errc() || end != value.data() + value.size() || n < 1 || n > kMaxJobs) {
        error = "--jobs needs a whole number from 1 to " + std::to_string(kMaxJobs) + ", not \"" +
                value + "\"";
        return std::nullopt;
    }
    return n;
}

namespace {

ParsedCommandLine Fail(std::string why) {
    ParsedCommandLine p;
    p.headless = true;
    p.error = std::move(why);
    return p;
}

// A lone "-" does not count as an option, so it passes as a file name.
bool IsOption(const std::string& arg) {
    return arg.size() > 1 && arg[0] == '-';
}

// The arguments when no headless mode is asked for.
ParsedCommandLine ParseWindowArguments(const std::vector<std::string>& args,
                                       const CommandLineTexts& texts, WindowArguments window) {
    ParsedCommandLine parsed;
    for (const std::string& arg : args) {
        // Reached only when the first argument is none of these, so one found here comes too late,
        // as in "a.txt --help".
        if (arg == "--evaluate" || arg == "--help" || arg == "-h" || arg == "--version")
            return Fail(arg + " must be the first argument");
        if (window == WindowArguments::kNone || IsOption(arg) || arg.empty() || parsed.file)
            return Fail(UnknownArgument(texts.program, arg));
        parsed.file = arg;
    }
    return parsed;
}

}  // namespace

std::string VersionText(std::string_view program) {
    return std::string(program) + " " + std::string(core::kVersion) + "\n";
}

std::string UnknownArgument(std::string_view program, const std::string& arg) {
    return std::string(IsOption(arg) ? "unknown option" : "unexpected argument") + " \"" + arg +
           "\" (see " + std::string(program) + " --help)";
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args,
                                   const CommandLineTexts& texts, WindowArguments window) {
    ParsedCommandLine parsed;
    if (args.empty())
        return parsed;
    const std::string& first = args[0];
    if (first == "--help" || first == "-h" || first == "--version") {
        const bool help = first != "--version";
        if (args.size() > 1)
            return Fail(std::string(help ? "--help" : "--version") + " takes no further arguments");
        parsed.headless = true;
        parsed.options = HeadlessOptions{};
        parsed.options->mode =
            help ? HeadlessOptions::Mode::kHelp : HeadlessOptions::Mode::kVersion;
        return parsed;
    }
    if (first != "--evaluate")
        return ParseWindowArguments(args, texts, window);

    HeadlessOptions o;
    // Starts after --evaluate itself. A value option given twice keeps the last value.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string value;
        if (OptionMatches(arg, "--save")) {
            if (!TakeOptionValue(args, i, "--save", value))
                return Fail("--save needs a file name");
            o.save = value;
        } else if (OptionMatches(arg, "--xlsx")) {
            if (!TakeOptionValue(args, i, "--xlsx", value))
                return Fail("--xlsx needs a file name");
            o.xlsx = value;
        } else if (OptionMatches(arg, "--out")) {
            if (!TakeOptionValue(args, i, "--out", value))
                return Fail("--out needs a file name");
            o.out = value;
        } else if (OptionMatches(arg, "--jobs")) {
            if (!TakeOptionValue(args, i, "--jobs", value))
                return Fail("--jobs needs a number");
            std::string why;
            const std::optional<unsigned> n = ParseJobs(value, why);
            if (!n)
                return Fail(why);
            o.jobs = *n;
        } else if (arg == "--all-pairs") {
            o.allPairs = true;
        } else if (arg == "--help" || arg == "-h" || arg == "--version") {
            return Fail((arg == "-h" ? std::string("--help") : arg) +
                        " cannot be combined with --evaluate");
        } else if (IsOption(arg)) {
            // Has to come after the known options, since they start with '-' too.
            return Fail(UnknownArgument(texts.program, arg));
        } else if (o.input) {
            return Fail("only one " + std::string(texts.inputFile) + " can be evaluated, got \"" +
                        *o.input + "\" and \"" + arg + "\"");
        } else {
            o.input = arg;
        }
    }
    // Checked after the loop so that the order of the options makes no difference.
    if (!o.allPairs && o.out)
        return Fail("--out needs --all-pairs");
    if (o.allPairs && o.save)
        return Fail("--save cannot be combined with --all-pairs");
    if (o.allPairs && o.xlsx)
        return Fail("--xlsx cannot be combined with --all-pairs");
    parsed.headless = true;
    parsed.options = o;
    return parsed;
}

}  // namespace cli
