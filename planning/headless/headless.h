// The headless modes of kavratrv (no display, no Qt object): --help, --evaluate, --rank and the
// sweep over all pairs (see command_line.h). Used by main() before anything else.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "planning/headless/command_line.h"

namespace workbench {

// Runs the headless mode of a command line that asks for one (`parsed.headless`), or
// reports why it was refused, and returns the exit status.
int RunHeadless(const ParsedCommandLine& parsed);

// The evaluation of `file`, or of the predefined cases, as CSV on standard output (what
// the program does in a build without the window layer).
int RunDefaultEvaluation(const std::optional<std::string>& file);

// True when the arguments ask for the ranking ("--rank" first).
[[nodiscard]] bool IsRankCommand(const std::vector<std::string>& args);
// The ranking or, with --robustness, its robustness tables: parses and runs; a refused
// command line is one line on standard error, status 2.
[[nodiscard]] int RunRankCommand(const std::vector<std::string>& args);

}  // namespace workbench
