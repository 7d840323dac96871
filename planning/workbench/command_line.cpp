/*
 * Supplies the help text and the parsing of the program's arguments. The parsing itself is left to
 * the shared cli parser, which is told the program's name, what its input file is called and that
 * the window program accepts one file.
 */
#include "planning/workbench/command_line.h"

#include "planning/workbench/explore_command_line.h"

namespace workbench {

// The explore modes add their own section between the evaluate modes and the closing notes. The
// leading std::string is what makes the + operators join text, as two plain literals cannot be
// added. Nothing ties this text to the parser, so a changed option has to be edited here too.
std::string HelpText() {
    return std::string(
               "Usage:\n"
               "  kavratrv [FILE.TRV]           start the coastal-planning program with the\n"
               "                                user-selections file FILE.TRV (without FILE:\n"
               "                                TERVIK.TRV in the current directory)\n"
               "  kavratrv --help               show this text\n"
               "  kavratrv --evaluate [FILE.TRV] [--save OUT.TRV] [--jobs N]\n"
               "      Load the user-selections file (without FILE: build the predefined\n"
               "      objects), calculate every case on N worker threads (default: the\n"
               "      number of cores) and print one CSV row per case, in the file's order, on\n"
               "      standard output: case,scenario,strategy,r0,...,r41. With --save, write\n"
               "      the user-selections file with the calculated results to OUT.TRV.\n"
               "  kavratrv --evaluate [FILE.TRV] --all-pairs [--jobs N] [--out FILE.csv]\n"
               "      Evaluate every pair of a scenario and a strategy of the file, in\n"
               "      scenario-major order, with N worker threads (default: the number of\n"
               "      cores). The case column names the defined case of a pair, or is empty.\n"
               "      With --out the CSV goes to FILE.csv, written only when complete.\n") +
           ExploreHelpText() +
           "\n"
           "Model values are read from TERVIK.VAL beside the program when it exists; the\n"
           "hydrology year files hyd1989.txt and hyd1988.txt are looked up in the current\n"
           "directory, then beside the program.\n"
           "Exit status: 0 on success, 2 on a usage error or an input that cannot be read,\n"
           "1 when an output cannot be written, 130 when interrupted.\n";
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    // The result is passed on unchanged: callers look at headless first, then at options, and find
    // the reason in error when options is unset.
    return cli::ParseCommandLine(args, {"kavratrv", "user-selections file"},
                                 cli::WindowArguments::kOneFile);
}

}  // namespace workbench
