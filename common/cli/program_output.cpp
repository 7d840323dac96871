/*
 * Cleans and prints messages, and sends results to a file or standard output, reporting failure to
 * the caller.
 */
#include "common/cli/program_output.h"

#include <cstdio>

namespace cli {

std::string OneLine(std::string_view message) {
    std::string line(message);
    for (char& c : line) {
        // Where char is signed, UTF-8 bytes would be negative and count as control characters
        // without this cast.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F)
            c = '?';
    }
    return line;
}

void Report(std::string_view program, std::string_view message) {
    const std::string line = OneLine(message);
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program.size()), program.data(),
                 line.c_str());
}

bool WriteStandardOutput(std::string_view text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    // The flush comes first so that it runs even after a short write.
    return std::fflush(stdout) == 0 && written;
}

core::IoStatus WriteResults(std::string_view text, const std::optional<std::string>& out) {
    if (out)
        return core::WriteFileAtomically(*out, text);
    if (!WriteStandardOutput(text))
        return core::IoStatus::Failure("");
    return core::IoStatus::Success();
}

}  // namespace cli
