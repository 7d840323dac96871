/*
 * Holds the help text of kavrabio and the two ways its arguments are read. Both parsers pass the
 * same program name and file description to cli::ParseCommandLine and differ in the window
 * arguments they allow and in what they do with a result that asks for no headless mode. In a
 * build with the window, main calls ParseWindowCommandLine first, unless a report command was
 * given, and opens the window when `headless` is not set. ParseCommandLine is for runs without a
 * window and does not return such a result.
 */
#include "ecology/headless/command_line.h"

namespace biobench {

// One string literal in many pieces, joined with nothing between them, so each line brings its own
// \n; a piece without it would run into the next. None of it is derived from the parser or from
// the exit status constants: an option, default, file name or status changed elsewhere has to be
// changed here by hand. Continuation lines are indented with spaces to stay under their column.
std::string HelpText() {
    return "Usage:\n"
           "  kavrabio [FILE.KAV]           open the window program, with FILE.KAV instead of\n"
           "                                KAVRABIO.KAV (a build without it: evaluate the\n"
           "                                predefined cases)\n"
           "  kavrabio --help               show this text\n"
           "  kavrabio --version            show the program's version\n"
           "  kavrabio --picture-info FILE  show a picture file's size, bits per pixel and\n"
           "                                number of colours: WIDTHxHEIGHT BITS COLOURS\n"
           "  kavrabio --evaluate [FILE.KAV] [--save OUT.KAV] [--xlsx BOOK.xlsx] [--jobs N]\n"
           "      Load the user-definitions file (without FILE: the predefined scenarios,\n"
           "      strategies and cases), compute every case on N worker threads (default:\n"
           "      the number of cores) and print one CSV row per case, in the file's\n"
           "      order: case,scenario,strategy,c0,...,c12. The rows go out as they are\n"
           "      done (an interrupted run leaves those printed so far). With --save,\n"
           "      write the user-definitions file, every case computed, to OUT.KAV. With\n"
           "      --xlsx, write the evaluation of cases (step 6) as the window's Export\n"
           "      writes it: the table and a Provenance sheet (the export date is\n"
           "      SOURCE_DATE_EPOCH when that is set).\n"
           "  kavrabio --evaluate [FILE.KAV] --all-pairs [--jobs N] [--out FILE.csv]\n"
           "      Evaluate every pair of a scenario and a strategy of the file, in\n"
           "      scenario-major order, with N worker threads (default: the number of\n"
           "      cores). The case column names the defined case of a pair, or is empty.\n"
           "      With --out the CSV goes to FILE.csv, written only when complete.\n"
           "  kavrabio --print evaluation [FILE.KAV] --pdf OUT.pdf [PRINT OPTIONS]\n"
           "  kavrabio --print analysis --scenario S --strategy T [FILE.KAV] --pdf OUT.pdf\n"
           "           [PRINT OPTIONS]\n"
           "      Print the evaluation report of every case, or the analysis report of\n"
           "      the case of scenario S and strategy T against its base case, to the PDF\n"
           "      file OUT.pdf. PRINT OPTIONS: --font NAME, --font-size N (pixels at 96\n"
           "      dpi), --paper A4|Letter (default A4), --landscape; the font defaults to\n"
           "      the printer font of section [Printer] of kavrabio.INI.\n"
           "  kavrabio --charts DIR --scenario S --strategy T [FILE.KAV]\n"
           "      Draw the four socio-economic charts of the pair into DIR as PNG files,\n"
           "      with their data in DIR/charts.csv (chart,title,point,set,legend,value).\n"
           "  kavrabio --ram-demo DIR --scenario S --strategy T [FILE.KAV]\n"
           "      Write the RAM demonstration of the pair into DIR: tables.csv, maps.csv,\n"
           "      charts.csv and a PNG of every RAM chart, of the maps of steps 4 and 5\n"
           "      and of the demonstration's views;\n"
           "      nothing when a case of the pair has no RAM results (exit status 3).\n"
           "\n"
           "Files: the constants files KAVRABIO.KVB and KAVRABIO.RAM are read from the\n"
           "program's folder; the RAM library librisklib.so from there or, for an installed\n"
           "program in PREFIX/bin, from PREFIX/lib/kavra.\n"
           "Settings: \"Define\" and \"Recalc\" of section [MODEL] of kavrabio.INI beside the\n"
           "program. An installed program, or one whose folder cannot be written, keeps\n"
           "kavrabio.INI in $XDG_CONFIG_HOME/kavra (default ~/.config/kavra) instead.\n"
           "Exit status: 0 on success, 2 on a usage error, an input that cannot be read or\n"
           "a missing RAM library, 1 when an output cannot be written, 3 when a case\n"
           "could not be computed (its criteria are left empty), 130 when interrupted.\n";
}

// Allows one file without a mode. For `kavrabio CASES.KAV` the result has `headless` unset and the
// file in `file`, which main hands to the window program; with no arguments `file` is empty and
// the window gets a null pointer instead of a name.
ParsedCommandLine ParseWindowCommandLine(const std::vector<std::string>& args) {
    return cli::ParseCommandLine(args, {"kavrabio", "user-definitions file"},
                                 cli::WindowArguments::kOneFile);
}

// Allows no window arguments and turns the one result that would mean a window into a headless
// run, so callers can rely on `headless` being set.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine parsed = cli::ParseCommandLine(args, {"kavrabio", "user-definitions file"},
                                                     cli::WindowArguments::kNone);
    if (!parsed.headless) {  // no arguments
        parsed.headless = true;
        // Fresh options replace whatever the parser left, so a run without arguments starts from
        // the defaults: the evaluation of the predefined cases that the help text promises for a
        // build without the window.
        parsed.options = HeadlessOptions{};
    }
    return parsed;
}

}  // namespace biobench
