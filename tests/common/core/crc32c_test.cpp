#include "common/core/crc32c.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace core {
namespace {

std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values)
        s += static_cast<char>(v);
    return s;
}

std::string Counting(int from, int step, int count) {
    std::string s;
    for (int i = 0; i < count; ++i)
        s += static_cast<char>(from + step * i);
    return s;
}

// The published check values: the CRC catalogue's "123456789" and the examples of
// RFC 3720, B.4 (its CRC bytes are listed least significant first).
TEST(Crc32cTest, PublishedTestVectors) {
    struct Case {
        const char* name;
        std::string bytes;
        std::uint32_t crc;
    };
    const std::string readCommand =
        Bytes({0x01, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
               0x00, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00,
               0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x00, 0x18, 0x28, 0x00, 0x00, 0x00,
               0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    for (const Case& c : {
             Case{"empty", "", 0x00000000u},
             Case{"123456789", "123456789", 0xE3069283u},
             Case{"32 zero bytes", std::string(32, '\0'), 0x8A9136AAu},
             Case{"32 bytes 0xFF", std::string(32, '\xFF'), 0x62A8AB43u},
             Case{"32 bytes counting up", Counting(0, 1, 32), 0x46DD794Eu},
             Case{"32 bytes counting down", Counting(31, -1, 32), 0x113FDB5Cu},
             Case{"an iSCSI read command", readCommand, 0xD9963A56u},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Crc32c(c.bytes), c.crc);
    }
}

// In pieces of every length across the 8-byte steps: the same as at once.
TEST(Crc32cTest, GoesOnOverPieces) {
    const std::string text = Counting(3, 7, 100);
    const std::uint32_t whole = Crc32c(text);
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_EQ(Crc32c(text.substr(cut), Crc32c(text.substr(0, cut))), whole);
    }
}

}  // namespace
}  // namespace core
