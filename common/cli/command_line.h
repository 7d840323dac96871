// The command line the headless modes of both programs share:
//   PROGRAM --help                                       (also -h)
//   PROGRAM --evaluate [FILE] [--save OUT] [--jobs N]
//   PROGRAM --evaluate [FILE] --all-pairs [--jobs N] [--out FILE.csv]
// Options take their value as the next argument or after "=". A first argument other
// than --help, -h or --evaluate is left to the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

inline constexpr unsigned kMaxJobs = 1024;

struct HeadlessOptions {
    enum class Mode { kHelp, kEvaluate };
    Mode mode = Mode::kEvaluate;
    std::optional<std::string> input;  // the file to evaluate; none: the predefined objects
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

// What the error messages call the program and its input.
struct CommandLineTexts {
    std::string_view program;    // "see PROGRAM --help"
    std::string_view inputFile;  // "only one INPUT FILE can be evaluated"
};

// `args` without the program name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args,
                                   const CommandLineTexts& texts);

}  // namespace cli
