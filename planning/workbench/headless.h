// The headless modes of kavratrv (no display, no Qt object): --help, --evaluate, --rank and the
// sweep over all pairs (see command_line.h). Used by main() before anything else.
#pragma once

#include <optional>

namespace workbench {

// Runs the headless mode the arguments ask for and returns its exit status, or nullopt
// when they ask for none (the window program then takes over).
std::optional<int> RunHeadless(int argc, char** argv);

// The evaluation of the predefined cases as CSV on standard output (what the program
// shows in a build without the window layer).
int RunDefaultEvaluation();

}  // namespace workbench
