/*
 * Answers the picture command with one line on standard output; nullopt means the arguments are
 * for some other mode, while misuse of this option already counts as handled and gives a status.
 */
#include "ecology/headless/picture_info.h"

#include "common/cli/exit_status.h"
#include "common/cli/program_output.h"
#include "common/core/dib_picture.h"

namespace biobench {

std::optional<int> RunPictureInfo(const std::vector<std::string>& args) {
    if (args.empty() || args[0] != kPictureInfoOption)
        return std::nullopt;
    if (args.size() != 2) {
        cli::Report("kavrabio", std::string(kPictureInfoOption) +
                                    " takes one picture file (see kavrabio --help)");
        return cli::kExitBadInput;
    }
    const core::DibDecode decoded = core::ReadDibFile(args[1]);
    if (!decoded.picture) {
        cli::Report("kavrabio", args[1] + ": " + decoded.error);
        return cli::kExitBadInput;
    }
    const core::DibPicture& p = *decoded.picture;
    // A picture of 640 by 480 with 8 bits and 256 palette entries gives "640x480 8 256"; with an
    // empty palette the last number is 0.
    const std::string line = std::to_string(p.width) + "x" + std::to_string(p.height) + " " +
                             std::to_string(p.bits) + " " + std::to_string(p.colours.size()) + "\n";
    if (!cli::WriteStandardOutput(line)) {
        cli::Report("kavrabio",
                    "the description of " + args[1] + " could not be written to standard output");
        return cli::kExitOutputFailed;
    }
    return cli::kExitOk;
}

}  // namespace biobench
