// Picture files (Windows 3.0 BMP): any bytes are decoded or refused; a decoded picture
// has as many pixels as its sides say, a palette of 1..2^bits colours and indices
// below 2^bits. Seeded with the shipped pictures (fuzz/corpus/fuzz_dib_picture links
// to data/BITMAPS).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "common/core/dib_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const core::DibDecode decoded = core::DecodeDib(std::span<const std::uint8_t>(data, size));
    if (!decoded.picture) {
        if (decoded.error != core::kDibRefusal)
            std::abort();
        return 0;
    }
    const core::DibPicture& p = *decoded.picture;
    if (p.width < 1 || p.height < 1 || p.width > core::kMaxDibSide || p.height > core::kMaxDibSide)
        std::abort();
    const std::size_t full = std::size_t{1} << p.bits;
    if (p.colours.empty() || p.colours.size() > full)
        std::abort();
    if (p.indices.size() != static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height))
        std::abort();
    for (const std::uint8_t i : p.indices) {
        if (i >= full)
            std::abort();
    }
    (void)p.At(p.width - 1, p.height - 1);
    return 0;
}
