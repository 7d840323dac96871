// Windows 3.0 device-independent bitmaps (BMP files), uncompressed, 1, 4 or 8 bits
// per pixel. Nothing in the file is trusted: a picture is decoded only when every
// count, size and offset fits the file.
//
// Layout (little-endian):
//   offset size  field
//        0    2  "BM"
//        2    4  file size (not used)
//        6    4  reserved
//       10    4  offset of the pixel data from the start of the file
//       14    4  information header size, must be 40
//       18    4  width, 1..8192
//       22    4  height, 1..8192 (rows stored bottom-up)
//       26    2  planes
//       28    2  bits per pixel: 1, 4 or 8
//       30    4  compression, must be 0
//       34    4  image size (may be 0; not used: rows are sized from the header)
//       38    8  resolution (not used)
//       46    4  colours used: 0 means 2^bits; more than 2^bits counts as 2^bits
//       50    4  important colours (not used)
//       54  4*n  colour table, n = colours used: blue, green, red, reserved
//   the pixel data at its offset (not before the end of the colour table): each row
//   padded to a multiple of 4 bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace core {

inline constexpr const char* kDibRefusal = "Unable to create Windows 3.0 bitmap from file";
inline constexpr const char* kDibCannotOpen = "Cannot open bitmap file";
inline constexpr int kMaxDibSide = 8192;
inline constexpr std::size_t kDibHeaderBytes = 14 + 40;

struct DibColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const DibColour&) const = default;
};

struct DibPicture {
    int width = 0;
    int height = 0;
    int bits = 0;
    std::vector<DibColour> colours;     // the palette, 1..2^bits entries
    std::vector<std::uint8_t> indices;  // width x height palette indices, top row first

    // The colour of a pixel; an index past the palette is black.
    [[nodiscard]] DibColour At(int x, int y) const;
};

struct DibDecode {
    std::optional<DibPicture> picture;
    std::string error;  // kDibRefusal when picture is empty
};

[[nodiscard]] DibDecode DecodeDib(std::span<const std::uint8_t> bytes);

// Largest picture file read: an 8192 x 8192 picture of 8 bits with its headers.
inline constexpr std::size_t kMaxDibFileBytes = std::size_t{80} << 20;

// Reads and decodes a picture file: kDibCannotOpen when it cannot be read, kDibRefusal
// when it is no picture (a file too large to be one included).
[[nodiscard]] DibDecode ReadDibFile(const std::filesystem::path& path);

}  // namespace core
