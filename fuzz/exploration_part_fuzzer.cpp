// A part of a sharded exploration (--shard, read by --merge): an accepted part writes
// back to a text that reads again to the same part, and merges with itself refused or
// into a whole run whose text reads again; the same for its body under lines that
// announce it rightly (a new checksum), so that the search gets past the checksum.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "planning/engine/exploration/exploration_part.h"

namespace {

void Check(std::string_view text) {
    std::string error;
    const auto part = engine::ParsePart(text, error);
    if (!part)
        return;
    const std::string written = engine::PartText(*part);
    const auto again = engine::ParsePart(written, error);
    if (!again || engine::PartText(*again) != written)
        std::abort();
    const auto whole = engine::MergeParts({*part}, error);
    if (whole && !engine::ParsePart(engine::PartText(*whole), error))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(text);
    // The body under lines that announce it rightly, so that the search gets past the
    // checksum to the body's reader.
    const std::size_t second = text.find('\n', text.find('\n') + 1);
    if (second != std::string_view::npos)
        Check(engine::PartFromBody(text.substr(second + 1)));
    return 0;
}
