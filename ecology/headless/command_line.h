// The command line of the headless modes of kavrabio:
//   kavrabio [FILE.KAV]           the window program, with FILE.KAV instead of KAVRABIO.KAV
//                                 (without it: the predefined set, evaluated)
//   kavrabio --help
//   kavrabio --version
//   kavrabio --picture-info FILE  (picture_info.h)
//   kavrabio --evaluate [FILE.KAV] [--save OUT.KAV] [--xlsx BOOK.xlsx]
//   kavrabio --evaluate [FILE.KAV] --all-pairs [--jobs N] [--out FILE.csv]
#pragma once

#include <string>
#include <vector>

#include "common/cli/command_line.h"

namespace biobench {

using HeadlessOptions = cli::HeadlessOptions;
using ParsedCommandLine = cli::ParsedCommandLine;  // always headless

// `args` without the program name. No arguments: evaluate the predefined set.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
// The same for a program with its window: no mode asked for (no arguments, or one file)
// is not headless, and `file` names the user-definitions file the window opens.
ParsedCommandLine ParseWindowCommandLine(const std::vector<std::string>& args);

std::string HelpText();

}  // namespace biobench
