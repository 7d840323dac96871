/*
 * Holds the text of --help and passes the arguments on to the parser shared through common/cli.
 * The two are not connected: the text is written out by hand and the parser does not read it, so
 * an option that is added, renamed or given another default has to be changed in both places. The
 * exploration's options are described by ExploreHelpText, which is set in between the other modes
 * and the notes on files, settings and exit status.
 */
#include "planning/headless/command_line.h"

#include "planning/headless/explore_command_line.h"

namespace workbench {

// Gives back the whole text and prints nothing, so the caller chooses where it goes. Limits and
// defaults in it, such as the 1000000 samples, the spread of 0.2 or the columns r0 to r41, are
// typed in and not taken from constants; they do not follow a change made elsewhere.
std::string HelpText() {
    // The first block is made a std::string because two bare literals cannot be joined with +.
    // Within a block the compiler joins neighbouring literals without adding anything: each line
    // must bring its own line end, or it runs into the next. The lines are broken by hand to fit
    // 80 columns. The last block opens with a line end of its own, to set it off from the
    // exploration's part.
    return std::string(
               "Usage:\n"
               "  kavratrv [FILE.TRV]           start the coastal-planning program with the\n"
               "                                user-selections file FILE.TRV (without FILE:\n"
               "                                TERVIK.TRV in the current directory)\n"
               "  kavratrv --help               show this text\n"
               "  kavratrv --version            show the program's version\n"
               "  kavratrv --evaluate [FILE.TRV] [--save OUT.TRV] [--xlsx BOOK.xlsx] [--jobs N]\n"
               "      Load the user-selections file (without FILE: build the predefined\n"
               "      objects), calculate every case on N worker threads (default: the\n"
               "      number of cores) and print one CSV row per case, in the file's order, on\n"
               "      standard output: case,scenario,strategy,r0,...,r41. The rows go out as\n"
               "      they are done (an interrupted run leaves those printed so far). With\n"
               "      --save, write the user-selections file with the calculated results to\n"
               "      OUT.TRV. With --xlsx, write the overview of all cases (step 6) as the\n"
               "      window's Export writes it: the table and a Provenance sheet (the export\n"
               "      date is SOURCE_DATE_EPOCH when that is set).\n"
               "  kavratrv --evaluate [FILE.TRV] --all-pairs [--jobs N] [--out FILE.csv]\n"
               "      Evaluate every pair of a scenario and a strategy of the file, in\n"
               "      scenario-major order, with N worker threads (default: the number of\n"
               "      cores). The case column names the defined case of a pair, or is empty.\n"
               "      With --out the CSV goes to FILE.csv, written only when complete.\n"
               "  kavratrv --rank [FILE.TRV] [--class-weights W1,W2,W3,W4,W5] [--out FILE.csv]\n"
               "      Score the alternatives of the file's multi-criteria analysis as its\n"
               "      step 5 does and print row,case,scenario,strategy,score,rank, one row\n"
               "      per alternative. The class weights (default: the initial ones) are\n"
               "      divided by their sum. Nothing is calculated or changed.\n"
               "  kavratrv --rank [FILE.TRV] --robustness [--samples N] [--spread P] [--seed S]\n"
               "           [--all] [--class-weights W1,W2,W3,W4,W5] [--out FILE.csv]\n"
               "      How far one weight can move before two neighbouring places of the\n"
               "      ranking swap: upper,lower,gap,weight,kind,current,tie_value,change for\n"
               "      the nearest weight of each pair (with --all every weight with a tie\n"
               "      value). With N > 0 (up to 1000000), then a blank line and\n"
               "      case,rank1,...: how often each case took each rank when every weight is\n"
               "      moved at random by up to P (0 to 0.9, default 0.2) of itself, from seed S\n"
               "      (default 1), and each group divided by its sum.\n") +
           ExploreHelpText() +
           "\n"
           "Files: the model values TERVIK.VAL, when it exists, beside the program, else in\n"
           "the data folder of an installed program (PREFIX/share/kavra, for a program in\n"
           "PREFIX/bin); the hydrology year files hyd1989.txt and hyd1988.txt in the current\n"
           "directory, then in those two folders.\n"
           "Settings: kavratrv.INI (only read) beside the program. An installed program, or\n"
           "one whose folder cannot be written, reads it from $XDG_CONFIG_HOME/kavra\n"
           "(default ~/.config/kavra) instead, and its window starts with TERVIK.TRV from\n"
           "$XDG_DATA_HOME/kavra (default ~/.local/share/kavra) instead of the current\n"
           "directory, and opens its file dialogs there.\n"
           "Exit status: 0 on success, 2 on a usage error or an input that cannot be read,\n"
           "1 when an output cannot be written, 130 when interrupted.\n";
}

// Adds to the arguments just what differs for this program: its name, what its file is called, and
// that the window takes one file. The result is handed back unchanged; ParsedCommandLine is an
// alias of the cli type, so nothing needs converting. The list must not contain the program name,
// which would otherwise be taken for an argument.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    return cli::ParseCommandLine(args, {"kavratrv", "user-selections file"},
                                 cli::WindowArguments::kOneFile);
}

}  // namespace workbench
