#include "common/cli/program_output.h"

#include <cstdio>

namespace cli {

void Report(std::string_view program, std::string_view message) {
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(program.size()), program.data(),
                 static_cast<int>(message.size()), message.data());
}

bool WriteStandardOutput(std::string_view text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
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
