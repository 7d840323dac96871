/*
 * Answers the picture option by reading and decoding one file and printing a single line of its
 * properties, or reporting why it cannot.
 */
#include "ecology/workbench/picture_info.h"

#include <cstdio>

#include "common/cli/exit_status.h"
#include "common/cli/program_output.h"
#include "common/core/dib_picture.h"
#include "common/core/file_io.h"

namespace biobench {

namespace {
// The largest picture file read: an 8192 x 8192 picture of 8 bits with its headers.
constexpr std::size_t kMaxPictureBytes = std::size_t{80} << 20;
}  // namespace

std::optional<int> RunPictureInfo(const std::vector<std::string>& args) {
    // No value means the arguments are not for this mode, and main goes on to RunHeadless.
    if (args.empty() || args[0] != kPictureInfoOption)
        return std::nullopt;
    if (args.size() != 2) {
        cli::Report("kavrabio", std::string(kPictureInfoOption) +
                                    " takes one picture file (see kavrabio --help)");
        return cli::kExitBadInput;
    }
    std::string error;
    // The limit is 83,886,080 bytes; 8192 x 8192 pixels of one byte take 67,108,864, leaving room
    // for headers and colours.
    const auto bytes = core::ReadFileBytes(args[1], kMaxPictureBytes, error);
    if (!bytes) {
        cli::Report("kavrabio", args[1] + ": " + core::kDibCannotOpen);
        return cli::kExitBadInput;
    }
    const core::DibDecode decoded = core::DecodeDib(*bytes);
    if (!decoded.picture) {
        cli::Report("kavrabio", args[1] + ": " + decoded.error);
        return cli::kExitBadInput;
    }
    const core::DibPicture& p = *decoded.picture;
    // A 640 by 480 picture of 8 bits with 256 colours prints 640x480 8 256.
    const std::string line = std::to_string(p.width) + "x" + std::to_string(p.height) + " " +
                             std::to_string(p.bits) + " " + std::to_string(p.colours.size()) + "\n";
    // Flushing here brings out a write error while the exit status can still report it.
    if (std::fputs(line.c_str(), stdout) < 0 || std::fflush(stdout) != 0)
        return cli::kExitOutputFailed;
    return cli::kExitOk;
}

}  // namespace biobench
