/*
 * Supplies the help text and turns the arguments of a headless run into options or an error. An
 * empty list is answered here; anything else goes to the shared parser in cli, whose result is
 * adjusted when it sees no headless mode. Callers therefore always get a result marked headless.
 */
#include "ecology/workbench/command_line.h"

namespace biobench {

// The exit statuses listed repeat the kExit constants of headless.h, so the two must change
// together. The --picture-info option is described here but handled by RunPictureInfo, which main
// tries before the headless modes.
std::string HelpText() {
    return "Usage:\n"
           "  kavrabio                      open the window program (a build without it:\n"
           "                                evaluate the predefined cases)\n"
           "  kavrabio --help               show this text\n"
           "  kavrabio --picture-info FILE  show a picture file's size, bits per pixel and\n"
           "                                number of colours: WIDTHxHEIGHT BITS COLOURS\n"
           "  kavrabio --evaluate [FILE.KAV] [--save OUT.KAV]\n"
           "      Load the user-definitions file (without FILE: the predefined scenarios,\n"
           "      strategies and cases), compute every case and print one CSV row per\n"
           "      case: case,scenario,strategy,c0,...,c12. With --save, write the\n"
           "      user-definitions file, every case computed, to OUT.KAV.\n"
           "  kavrabio --evaluate [FILE.KAV] --all-pairs [--jobs N] [--out FILE.csv]\n"
           "      Evaluate every pair of a scenario and a strategy of the file, in\n"
           "      scenario-major order, with N worker threads (default: the number of\n"
           "      cores). The case column names the defined case of a pair, or is empty.\n"
           "      With --out the CSV goes to FILE.csv, written only when complete.\n"
           "\n"
           "The RAM library librisklib.so and the constants files KAVRABIO.KVB and\n"
           "KAVRABIO.RAM are read from the program's directory; the settings \"Define\"\n"
           "and \"Recalc\" of section [MODEL] from kavrabio.INI there.\n"
           "Exit status: 0 on success, 2 on a usage error, an input that cannot be read or\n"
           "a missing RAM library, 1 when an output cannot be written, 3 when a case\n"
           "could not be computed (its criteria are left empty), 130 when interrupted.\n";
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine parsed;
    parsed.headless = true;
    if (args.empty()) {
        // Default options mean kEvaluate without input, save or output file.
        parsed.options = HeadlessOptions{};
        return parsed;
    }
    parsed = cli::ParseCommandLine(args, {"kavrabio", "user-definitions file"});
    // Arguments that select no headless mode become an error here: "kavrabio foo" gives unknown
    // argument "foo". Reading args[0] is valid because the empty list returned above.
    if (!parsed.headless) {
        parsed.headless = true;
        parsed.error = "unknown argument \"" + args[0] + "\" (see kavrabio --help)";
    }
    return parsed;
}

}  // namespace biobench
