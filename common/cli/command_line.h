// The command line the headless modes of both programs share:
//   PROGRAM --help                                       (also -h)
//   PROGRAM --version
//   PROGRAM --evaluate [FILE] [--save OUT] [--xlsx BOOK.xlsx] [--jobs N]
//   PROGRAM --evaluate [FILE] --all-pairs [--jobs N] [--out FILE.csv]
//   PROGRAM [FILE]                                       (the window; FILE only where
//                                                         the window opens one)
// Options take their value as the next argument or after "=". Anything else is refused
// with one message, the same in both programs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

inline constexpr unsigned kMaxJobs = 1024;

struct HeadlessOptions {
    enum class Mode { kHelp, kVersion, kEvaluate };
    Mode mode = Mode::kEvaluate;
    std::optional<std::string> input;  // the file to evaluate; none: the predefined objects
    std::optional<std::string> save;   // --save
    bool allPairs = false;             // --all-pairs
    std::optional<unsigned> jobs;      // --jobs (default: the number of cores)
    std::optional<std::string> out;    // --out
    std::optional<std::string> xlsx;   // --xlsx: the cases' table as a workbook
};

struct ParsedCommandLine {
    bool headless = false;                   // a headless mode was asked for, or refused
    std::optional<HeadlessOptions> options;  // set when headless and valid
    std::optional<std::string> file;         // not headless: the file the window opens
    std::string error;                       // set when refused: one line for the user
};

// What the error messages call the program and its input.
struct CommandLineTexts {
    std::string_view program;    // "see PROGRAM --help"
    std::string_view inputFile;  // "only one INPUT FILE can be evaluated"
};

// What the program takes when no headless mode is asked for.
enum class WindowArguments {
    kNone,     // nothing
    kOneFile,  // at most one file to open
};

// `args` without the program name. Arguments that ask for no headless mode and that
// the window does not take are refused (headless, with an error).
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args,
                                   const CommandLineTexts& texts, WindowArguments window);

// The answer to --version: "PROGRAM VERSION" and a newline.
[[nodiscard]] std::string VersionText(std::string_view program);

// Helpers for the parsers of further modes. An argument matches an option "--name" as
// "--name" or "--name=value"; the value is then taken from after the "=" or from the
// next argument (false when missing or empty).
[[nodiscard]] bool OptionMatches(const std::string& arg, const std::string& name);
[[nodiscard]] bool TakeOptionValue(const std::vector<std::string>& args, std::size_t& i,
                                   const std::string& name, std::string& value);
// The value of --jobs, or nullopt with the message in `error`.
[[nodiscard]] std::optional<unsigned> ParseJobs(const std::string& value, std::string& error);

// The message for an argument the program does not take: an unknown option (one that
// starts with '-') or a word too many.
[[nodiscard]] std::string UnknownArgument(std::string_view program, const std::string& arg);

}  // namespace cli
