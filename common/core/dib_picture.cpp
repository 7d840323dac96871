/*
 * Decodes small-palette bitmaps from memory or from a file into one palette index per byte, top
 * row first. The header is checked field by field, then the palette and pixel extents are checked
 * against the buffer, and only then is anything allocated or copied. The loops after those checks
 * index without tests of their own, so a new field or format needs its bounds checked before them.
 */
#include "common/core/dib_picture.h"

#include <system_error>

#include "common/core/file_io.h"

namespace core {

namespace {

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::int32_t I32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::int32_t>(U32(b, at));
}

std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

DibDecode Refuse() {
    return {std::nullopt, kDibRefusal};
}

}  // namespace

// x and y must lie inside the picture; they are not checked. Only the index is, since a palette
// may be short: with 16 colours in an 8-bit picture, index 200 gives black.
DibColour DibPicture::At(int x, int y) const {
    const std::size_t i = indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                  static_cast<std::size_t>(x)];
    return i < colours.size() ? colours[i] : DibColour{};
}

DibDecode DecodeDib(std::span<const std::uint8_t> bytes) {
    // The size test comes first: it covers the fixed header offsets read below, the last of which
    // ends at byte 50 of 54.
    if (bytes.size() < kDibHeaderBytes || bytes[0] != 'B' || bytes[1] != 'M')
        return Refuse();
    if (U32(bytes, 14) != 40 || U32(bytes, 30) != 0)
        return Refuse();
    const std::int32_t width = I32(bytes, 18);
    // Read as signed, so a negative height is refused below rather than taken as a huge one.
    const std::int32_t height = I32(bytes, 22);
    const int bits = U16(bytes, 28);
    if (bits != 1 && bits != 4 && bits != 8)
        return Refuse();
    if (width < 1 || width > kMaxDibSide || height < 1 || height > kMaxDibSide)
        return Refuse();
    const std::uint32_t full = 1u << bits;
    std::uint32_t used = U32(bytes, 46);
    if (used == 0 || used > full)
        used = full;
    const std::uint64_t tableEnd = kDibHeaderBytes + std::uint64_t{4} * used;
    const std::uint64_t dataOffset = U32(bytes, 10);
    // Bits rounded up to whole 32-bit words: 10 pixels of 4 bits are 40 bits, so 2 words or 8
    // bytes.
    const std::uint64_t rowBytes =
        (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bits) + 31) / 32 * 4;
    // The sums are in 64 bits and cannot wrap: the offset is below 2^32 and the pixel data at most
    // 8192 x 8192 bytes.
    if (tableEnd > bytes.size() || dataOffset < tableEnd ||
        dataOffset + rowBytes * static_cast<std::uint64_t>(height) > bytes.size())
        return Refuse();

    DibPicture picture;
    picture.width = width;
    picture.height = height;
    picture.bits = bits;
    for (std::uint32_t k = 0; k < used; ++k) {
        const std::size_t at = kDibHeaderBytes + 4 * static_cast<std::size_t>(k);
        // The file holds blue, green, red; DibColour takes red first.
        picture.colours.push_back({bytes[at + 2], bytes[at + 1], bytes[at]});
    }
    picture.indices.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const int perByte = 8 / bits;
    const unsigned mask = (1u << bits) - 1;
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom-up.
        const std::size_t row =
            static_cast<std::size_t>(dataOffset) +
            static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(height - 1 - y);
        std::uint8_t* out =
            picture.indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            const std::uint8_t byte = bytes[row + static_cast<std::size_t>(x / perByte)];
            // The leftmost pixel is in the highest bits: with 4 bits, x = 0 shifts by 4 and x = 1
            // by 0; with 1 bit, x = 0 shifts by 7.
            const int shift = 8 - bits * (x % perByte + 1);
            out[x] = static_cast<std::uint8_t>((byte >> shift) & mask);
        }
    }
    return {std::move(picture), {}};
}

DibDecode ReadDibFile(const std::filesystem::path& path) {
    std::error_code ec;
    // Tested before reading, because ReadFileBytes would also fail on such a file and it would be
    // reported as one that cannot be opened. A failed file_size returns the largest value, hence
    // the test of ec.
    if (std::filesystem::is_regular_file(path, ec) &&
        std::filesystem::file_size(path, ec) > kMaxDibFileBytes && !ec)
        return Refuse();
    std::string error;
    const auto bytes = ReadFileBytes(path, kMaxDibFileBytes, error);
    if (!bytes)
        return {std::nullopt, kDibCannotOpen};
    return DecodeDib(*bytes);
}

}  // namespace core
