// The BMP decoder: good pictures of 1, 4 and 8 bits with full and short colour tables,
// and every damaged header or size refused (a truncated file at every length too).
#include "common/core/dib_picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

namespace core {
namespace {

// Stores the low 16 bits with the low byte first, as BMP headers hold their numbers. Both bytes
// must already exist, since the buffer is not grown.
void Put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// The same for 32 bits: 40 becomes the bytes 40, 0, 0, 0. Negative numbers are passed as their
// unsigned two's complement pattern.
void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k)
        b[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(v >> (8 * k));
}

// A picture whose pixel (x, y) has index (x + y) mod colours, with `table` colour
// entries (colour k: red k, green 2k, blue 3k) written and `used` in the header.
struct Bmp {
    int width = 3;
    int height = 2;
    int bits = 4;
    // Goes into the header unchanged; 0 there means the full 2^bits colours.
    std::uint32_t used = 0;
    int table = -1;         // entries written; -1: 2^bits, or used when it is not 0
    std::uint32_t gap = 0;  // bytes between the table and the pixels

    // An explicit `table` wins over `used`, so a header can claim 40 colours while 16 entries are
    // written.
    [[nodiscard]] int Entries() const {
        return table >= 0 ? table : (used != 0 ? static_cast<int>(used) : 1 << bits);
    }
    [[nodiscard]] std::size_t RowBytes() const {
        // Rows are padded to whole groups of 32 bits: 3 pixels of 4 bits are 12 bits, (12 + 31) /
        // 32 = 1 group, 4 bytes; 7 pixels of 8 bits are 56 bits, 2 groups, 8 bytes.
        return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31) / 32 * 4;
    }
    // Builds the complete file: 14 bytes of file header, 40 of information header, the colour
    // table, the gap and the pixel rows. The buffer starts out zeroed, so fields not set here,
    // such as the compression at offset 30, read as 0. The default picture takes 54 + 4 * 16 + 2 *
    // 4 = 126 bytes.
    [[nodiscard]] std::vector<std::uint8_t> Bytes() const {
        const std::size_t offset = 54 + 4 * static_cast<std::size_t>(Entries()) + gap;
        std::vector<std::uint8_t> b(offset + RowBytes() * static_cast<std::size_t>(height));
        b[0] = 'B';
        b[1] = 'M';
        Put32(b, 2, static_cast<std::uint32_t>(b.size()));
        Put32(b, 10, static_cast<std::uint32_t>(offset));
        Put32(b, 14, 40);
        Put32(b, 18, static_cast<std::uint32_t>(width));
        Put32(b, 22, static_cast<std::uint32_t>(height));
        Put16(b, 26, 1);
        Put16(b, 28, static_cast<std::uint32_t>(bits));
        Put32(b, 46, used);
        // Entries are stored blue, green, red and a fourth byte left at 0. The casts keep the low
        // 8 bits, so in a table of 256 the blue of colour 100 is 300 - 256 = 44.
        for (int k = 0; k < Entries(); ++k) {
            const std::size_t at = 54 + 4 * static_cast<std::size_t>(k);
            b[at] = static_cast<std::uint8_t>(3 * k);
            b[at + 1] = static_cast<std::uint8_t>(2 * k);
            b[at + 2] = static_cast<std::uint8_t>(k);
        }
        // Keeps the remainder below from dividing by zero when no entries are written.
        const int colours = Entries() > 0 ? Entries() : 1;
        for (int y = 0; y < height; ++y) {
            // A positive height means the rows are stored bottom up, so the top row, y = 0, goes
            // last in the file.
            const std::size_t row = offset + RowBytes() * static_cast<std::size_t>(height - 1 - y);
            for (int x = 0; x < width; ++x) {
                const unsigned index = static_cast<unsigned>((x + y) % colours);
                const std::size_t at = row + static_cast<std::size_t>(x * bits / 8);
                // The leftmost pixel sits in the highest bits of its byte. With 4 bits, x = 0
                // shifts by 4 and x = 1 by 0; with 1 bit, x = 8 starts the second byte with a
                // shift of 7.
                const int shift = 8 - bits * (x % (8 / bits) + 1);
                // Pixels narrower than 8 bits share a byte, so each is merged into what its
                // neighbours have already set.
                b[at] = static_cast<std::uint8_t>(b[at] | index << shift);
            }
        }
        return b;
    }
};

TEST(DibPicture, GoodPictures) {
    struct Case {
        const char* name;
        Bmp bmp;
        std::size_t palette;
    };
    // The Bmp values are width, height, bits, used, table and gap in that order; the last number
    // is the palette size the decoder must report.
    const Case cases[] = {
        {"1 bit", {9, 3, 1, 0, -1, 0}, 2},
        {"4 bits, colours used 0: 16 entries", {3, 2, 4, 0, -1, 0}, 16},
        {"4 bits, 12 colours used", {5, 4, 4, 12, -1, 0}, 12},
        {"8 bits", {7, 5, 8, 0, -1, 0}, 256},
        {"8 bits, 16 colours used", {7, 5, 8, 16, -1, 0}, 16},
        {"colours used above 2^bits count as 2^bits", {3, 2, 4, 40, 16, 0}, 16},
        {"pixels after a gap behind the table", {3, 2, 4, 0, -1, 10}, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DibDecode d = DecodeDib(c.bmp.Bytes());
        ASSERT_TRUE(d.picture) << d.error;
        const DibPicture& p = *d.picture;
        EXPECT_EQ(p.width, c.bmp.width);
        EXPECT_EQ(p.height, c.bmp.height);
        EXPECT_EQ(p.bits, c.bmp.bits);
        ASSERT_EQ(p.colours.size(), c.palette);
        EXPECT_EQ(p.colours[1], (DibColour{1, 2, 3}));  // blue, green, red turned round
        const int colours = c.bmp.Entries();
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                // The decoded indices are one per pixel, top row first and without row padding,
                // whatever the bits and the row order in the file.
                ASSERT_EQ(p.indices[static_cast<std::size_t>(y * p.width + x)], (x + y) % colours)
                    << x << "," << y;
            }
        }
    }
}

TEST(DibPicture, DamagedPicturesAreRefused) {
    struct Case {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> damage;
    };
    // Each entry overwrites one thing in a valid default picture. The offsets are 10 for the start
    // of the pixels, 14 for the header size, 18 width, 22 height, 28 bits and 30 compression. A
    // pixel offset of 54 + 4 * 15 = 114 falls inside the last of the 16 entries, which end at 118.
    const Case cases[] = {
        {"no BM", [](auto& b) { b[1] = 'A'; }},
        {"information header of 12 bytes", [](auto& b) { Put32(b, 14, 12); }},
        {"information header of 108 bytes", [](auto& b) { Put32(b, 14, 108); }},
        {"compressed", [](auto& b) { Put32(b, 30, 2); }},
        {"24 bits", [](auto& b) { Put16(b, 28, 24); }},
        {"2 bits", [](auto& b) { Put16(b, 28, 2); }},
        {"0 bits", [](auto& b) { Put16(b, 28, 0); }},
        {"width 0", [](auto& b) { Put32(b, 18, 0); }},
        {"width 8193", [](auto& b) { Put32(b, 18, 8193); }},
        {"negative height", [](auto& b) { Put32(b, 22, static_cast<std::uint32_t>(-2)); }},
        {"huge width", [](auto& b) { Put32(b, 18, 0x7fffffff); }},
        {"pixels before the end of the table", [](auto& b) { Put32(b, 10, 54 + 4 * 15); }},
        {"pixels past the end",
         [](auto& b) { Put32(b, 10, static_cast<std::uint32_t>(b.size())); }},
        {"offset far out", [](auto& b) { Put32(b, 10, 0xffffffffu); }},
        {"one byte short", [](auto& b) { b.pop_back(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh picture for each case, so damage does not add up from one case to the next.
        std::vector<std::uint8_t> bytes = Bmp{}.Bytes();
        c.damage(bytes);
        const DibDecode d = DecodeDib(bytes);
        EXPECT_FALSE(d.picture);
        // All these failures give the same text, so callers cannot tell from it which field was
        // wrong.
        EXPECT_EQ(d.error, kDibRefusal);
    }
}

// The 64-bit row size: 8192 pixels of 8 bits a row fits, and a height that would
// overflow 16 or 32 bits of pixel bytes is refused rather than wrapped.
TEST(DibPicture, SizesAreComputedWithoutWrapping) {
    Bmp wide{kMaxDibSide, 1, 8, 0, -1, 0};
    const DibDecode d = DecodeDib(wide.Bytes());
    ASSERT_TRUE(d.picture) << d.error;
    EXPECT_EQ(d.picture->width, kMaxDibSide);
    // Both sides are within the limit, so only the size check can refuse this. The header asks for
    // 8192 rows of 4096 bytes, 33554432 in all, from a file of 126 bytes; the low 16 bits of that
    // number are zero.
    std::vector<std::uint8_t> tall = Bmp{}.Bytes();
    Put32(tall, 18, kMaxDibSide);
    Put32(tall, 22, kMaxDibSide);
    EXPECT_FALSE(DecodeDib(tall).picture);
}

TEST(DibPicture, TruncatedAtEveryLengthIsRefused) {
    // The file has 54 + 4 * 20 + 3 * 8 = 158 bytes. Each row is 5 pixels and 3 bytes of padding,
    // so the longest cuts lose nothing but padding and must be refused too.
    const std::vector<std::uint8_t> bytes = Bmp{5, 3, 8, 20, -1, 0}.Bytes();
    ASSERT_TRUE(DecodeDib(bytes).picture);
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        SCOPED_TRACE(n);
        const DibDecode d = DecodeDib(std::span<const std::uint8_t>(bytes.data(), n));
        EXPECT_FALSE(d.picture);
    }
}

TEST(DibPicture, ShippedPicturesDecode) {
    // A picture that cannot be opened reads as zero bytes, which the decoder refuses, so a missing
    // file fails the test under its name instead of passing unnoticed.
    for (const char* name : {"OPENSCR", "ZEEKOET2", "PLAICE2", "URCHIN2", "WULK2"}) {
        SCOPED_TRACE(name);
        std::ifstream in(std::string(KAVRA_SOURCE_DIR) + "/data/BITMAPS/" + name + ".BMP",
                         std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        const DibDecode d = DecodeDib(bytes);
        ASSERT_TRUE(d.picture) << d.error;
        EXPECT_TRUE(d.picture->bits == 4 || d.picture->bits == 8);
    }
}

}  // namespace
}  // namespace core
