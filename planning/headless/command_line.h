// The command line of kavratrv:
//   kavratrv [FILE.TRV]           the window, with FILE.TRV instead of TERVIK.TRV
//   kavratrv --help
//   kavratrv --version
//   kavratrv --evaluate [FILE.TRV] [--save OUT.TRV] [--xlsx BOOK.xlsx] [--jobs N]
//   kavratrv --evaluate [FILE.TRV] --all-pairs [--jobs N] [--out FILE.csv]
// Anything else is refused before any window is made.
#pragma once

#include <string>
#include <vector>

#include "common/cli/command_line.h"

namespace workbench {

using HeadlessOptions = cli::HeadlessOptions;
using ParsedCommandLine = cli::ParsedCommandLine;

// `args` without the program name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

// The text of --help.
std::string HelpText();

}  // namespace workbench
