#include "common/cli/program_output.h"

#include <cstdio>

namespace cli {

std::string OneLine(std::string_view message) {
    std::string line(message);
    for (char& c : line) {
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
    return std::fflush(stdout) == 0 && written;
}

bool WriteLinesToStandardOutput(std::string_view header, std::span<const std::string> lines) {
    constexpr std::size_t kBlock = 64 * 1024;
    std::string block;
    block.reserve(kBlock + 4096);
    block.append(header);
    bool written = true;
    auto flushBlock = [&] {
        written = written && std::fwrite(block.data(), 1, block.size(), stdout) == block.size();
        block.clear();
    };
    for (const std::string& line : lines) {
        block.append(line);
        if (block.size() >= kBlock)
            flushBlock();
    }
    flushBlock();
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
