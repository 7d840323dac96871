#include "ecology/workbench/command_line.h"

#include <charconv>

namespace biobench {
namespace {

constexpr unsigned kMaxJobs = 1024;

bool Matches(const std::string& arg, const std::string& name) {
    return arg == name || (arg.size() > name.size() && arg.compare(0, name.size(), name) == 0 &&
                           arg[name.size()] == '=');
}

// "--name=value" or "--name value"; false when the value is missing or empty.
bool TakeValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
               std::string& value) {
    const std::string& arg = args[i];
    if (arg.size() > name.size() && arg[name.size()] == '=') {
        value = arg.substr(name.size() + 1);
        return !value.empty();
    }
    if (i + 1 >= args.size())
        return false;
    value = args[++i];
    return !value.empty();
}

ParsedCommandLine Fail(std::string why) {
    ParsedCommandLine p;
    p.error = std::move(why);
    return p;
}

}  // namespace

std::string HelpText() {
    return "Usage:\n"
           "  kavrabio                      evaluate the predefined cases (CSV on standard\n"
           "                                output)\n"
           "  kavrabio --help               show this text\n"
           "  kavrabio --evaluate [FILE.KAV] [--save OUT.KAV]\n"
           "      Load the user-definitions file (without FILE: the predefined scenarios,\n"
           "      strategies and cases), compute every case and print one CSV row per\n"
           "      case: case,scenario,strategy,c0,...,c12. With --save, write the\n"
           "      user-definitions file, every case computed, to OUT.KAV.\n"
           "  kavrabio --evaluate [FILE.KAV] --all-pairs [--jobs N] [--out FILE.csv]\n"
           "      Evaluate every pair of a scenario and a strategy of the file, in\n"
           "      scenario-major order, with N worker threads (default: the number of\n"
           "      cores). The case column names the defined case of a pair, or is empty.\n"
           "      With --out the CSV goes to FILE.csv, written only when complete.\n"
           "\n"
           "The RAM library librisklib.so and the constants files KAVRABIO.KVB and\n"
           "KAVRABIO.RAM are read from the program's directory; the settings \"Define\"\n"
           "and \"Recalc\" of section [MODEL] from kavrabio.INI there.\n"
           "Exit status: 0 on success, 2 on a usage error, an input that cannot be read or\n"
           "a missing RAM library, 1 when an output cannot be written, 3 when a case\n"
           "could not be computed (its criteria are left empty), 130 when interrupted.\n";
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine parsed;
    if (args.empty()) {
        parsed.options = HeadlessOptions{};
        return parsed;
    }
    const std::string& first = args[0];
    if (first == "--help" || first == "-h") {
        if (args.size() > 1)
            return Fail("--help takes no further arguments");
        HeadlessOptions o;
        o.mode = HeadlessOptions::Mode::kHelp;
        parsed.options = o;
        return parsed;
    }
    if (first != "--evaluate")
        return Fail("unknown argument \"" + first + "\" (see kavrabio --help)");

    HeadlessOptions o;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string value;
        if (Matches(arg, "--save")) {
            if (!TakeValue(args, i, "--save", value))
                return Fail("--save needs a file name");
            o.save = value;
        } else if (Matches(arg, "--out")) {
            if (!TakeValue(args, i, "--out", value))
                return Fail("--out needs a file name");
            o.out = value;
        } else if (Matches(arg, "--jobs")) {
            if (!TakeValue(args, i, "--jobs", value))
                return Fail("--jobs needs a number");
            unsigned n = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            if (ec != std::errc() || end != value.data() + value.size() || n < 1 || n > kMaxJobs) {
                return Fail("--jobs needs a whole number from 1 to " + std::to_string(kMaxJobs) +
                            ", not \"" + value + "\"");
            }
            o.jobs = n;
        } else if (arg == "--all-pairs") {
            o.allPairs = true;
        } else if (arg == "--help" || arg == "-h") {
            return Fail("--help cannot be combined with --evaluate");
        } else if (arg.size() > 1 && arg[0] == '-') {
            return Fail("unknown option \"" + arg + "\" (see kavrabio --help)");
        } else if (o.input) {
            return Fail("only one user-definitions file can be evaluated, got \"" + *o.input +
                        "\" and \"" + arg + "\"");
        } else {
            o.input = arg;
        }
    }
    if (!o.allPairs && (o.jobs || o.out))
        return Fail("--jobs and --out need --all-pairs");
    if (o.allPairs && o.save)
        return Fail("--save cannot be combined with --all-pairs");
    parsed.options = o;
    return parsed;
}

}  // namespace biobench
