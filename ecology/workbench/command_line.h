// The command line of the headless modes of kavrabio:
//   kavrabio                      the predefined set, evaluated (until the window exists)
//   kavrabio --help
//   kavrabio --evaluate [FILE.KAV] [--save OUT.KAV]
//   kavrabio --evaluate [FILE.KAV] --all-pairs [--jobs N] [--out FILE.csv]
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace biobench {

struct HeadlessOptions {
    enum class Mode { kHelp, kEvaluate };
    Mode mode = Mode::kEvaluate;
    std::optional<std::string> input;  // user-definitions file; none: the predefined set
    std::optional<std::string> save;   // --save
    bool allPairs = false;             // --all-pairs
    std::optional<unsigned> jobs;      // --jobs (default: the number of cores)
    std::optional<std::string> out;    // --out
};

struct ParsedCommandLine {
    std::optional<HeadlessOptions> options;  // set when valid
    std::string error;                       // one line for the user when invalid
};

// `args` without the program name. No arguments: evaluate the predefined set.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

std::string HelpText();

}  // namespace biobench
