// The command line of the headless modes of kavratrv:
//   kavratrv --help
//   kavratrv --evaluate [FILE.TRV] [--save OUT.TRV]
//   kavratrv --evaluate [FILE.TRV] --all-pairs [--jobs N] [--out FILE.csv]
// Anything else is left to the window program.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace workbench {

struct HeadlessOptions {
    enum class Mode { kHelp, kEvaluate };
    Mode mode = Mode::kEvaluate;
    std::optional<std::string> input;  // user-selections file; none: the predefined objects
    std::optional<std::string> save;   // --save
    bool allPairs = false;             // --all-pairs
    std::optional<unsigned> jobs;      // --jobs (default: the number of cores)
    std::optional<std::string> out;    // --out
};

struct ParsedCommandLine {
    bool headless = false;                   // a headless mode was asked for
    std::optional<HeadlessOptions> options;  // set when headless and valid
    std::string error;                       // set when headless and invalid: one line for the user
};

// `args` without the program name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

// The text of --help.
std::string HelpText();

}  // namespace workbench
