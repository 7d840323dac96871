#include "planning/workbench/command_line.h"

#include <charconv>

namespace workbench {
namespace {

constexpr unsigned kMaxJobs = 1024;

// "--name=value" or "--name value"; returns false when the value is missing.
bool TakeValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
               std::string& value) {
    const std::string& arg = args[i];
    if (arg.size() > name.size() && arg.compare(0, name.size(), name) == 0 &&
        arg[name.size()] == '=') {
        value = arg.substr(name.size() + 1);
        return !value.empty();
    }
    if (i + 1 >= args.size())
        return false;
    value = args[++i];
    return !value.empty();
}

bool Matches(const std::string& arg, const std::string& name) {
    return arg == name || (arg.size() > name.size() && arg.compare(0, name.size(), name) == 0 &&
                           arg[name.size()] == '=');
}

ParsedCommandLine Fail(std::string why) {
    ParsedCommandLine p;
    p.headless = true;
    p.error = std::move(why);
    return p;
}

}  // namespace

std::string HelpText() {
    return "Usage:\n"
           "  kavratrv                      start the coastal-planning program\n"
           "  kavratrv --help               show this text\n"
           "  kavratrv --evaluate [FILE.TRV] [--save OUT.TRV]\n"
           "      Load the user-selections file (without FILE: build the predefined\n"
           "      objects), calculate every case and print one CSV row per case on\n"
           "      standard output: case,scenario,strategy,r0,...,r41. With --save, write\n"
           "      the user-selections file with the calculated results to OUT.TRV.\n"
           "  kavratrv --evaluate [FILE.TRV] --all-pairs [--jobs N] [--out FILE.csv]\n"
           "      Evaluate every pair of a scenario and a strategy of the file, in\n"
           "      scenario-major order, with N worker threads (default: the number of\n"
           "      cores). The case column names the defined case of a pair, or is empty.\n"
           "      With --out the CSV goes to FILE.csv, written only when complete.\n"
           "\n"
           "Model values are read from TERVIK.VAL beside the program when it exists; the\n"
           "hydrology year files hyd1989.txt and hyd1988.txt are looked up in the current\n"
           "directory, then beside the program.\n"
           "Exit status: 0 on success, 2 on a usage error or an input that cannot be read,\n"
           "1 when an output cannot be written, 130 when interrupted.\n";
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine parsed;
    if (args.empty())
        return parsed;
    const std::string& first = args[0];
    if (first == "--help" || first == "-h") {
        parsed.headless = true;
        if (args.size() > 1)
            return Fail("--help takes no further arguments");
        parsed.options = HeadlessOptions{HeadlessOptions::Mode::kHelp, {}, {}, false, {}, {}};
        return parsed;
    }
    if (first != "--evaluate")
        return parsed;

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
            return Fail("unknown option \"" + arg + "\" (see kavratrv --help)");
        } else if (o.input) {
            return Fail("only one user-selections file can be evaluated, got \"" + *o.input +
                        "\" and \"" + arg + "\"");
        } else {
            o.input = arg;
        }
    }
    if (!o.allPairs && (o.jobs || o.out))
        return Fail("--jobs and --out need --all-pairs");
    if (o.allPairs && o.save)
        return Fail("--save cannot be combined with --all-pairs");
    parsed.headless = true;
    parsed.options = o;
    return parsed;
}

}  // namespace workbench
