/*
 * Writes values with StreamWriter, compares the exact bytes and reads them back with StreamReader;
 * the failure tests feed hand-made bytes instead. Reads return plain values, zero or empty after a
 * failure, so a caller has to ask Ok() to tell a failure from a stored zero.
 */
#include "common/core/object_stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(ObjectStream, PrimitivesAreLittleEndianAndRoundTrip) {
    core::StreamWriter w;
    w.PutByte(0xAB);
    w.PutInt16(-2);
    w.PutReal(1.0);
    w.PutText("\xE9t\xE9");
    w.PutText("");
    // -2 is FE FF and 1.0 is 3FF0000000000000, both low byte first. A text is a 16-bit length and
    // its raw bytes, so the empty one is two zeros.
    const std::vector<std::uint8_t> expected = {
        0xAB, 0xFE, 0xFF, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0x03, 0x00, 0xE9, 't', 0xE9, 0x00, 0x00};
    EXPECT_EQ(w.Bytes(), expected);

    core::StreamReader r(w.Bytes());
    EXPECT_EQ(r.Byte(), 0xAB);
    EXPECT_EQ(r.Int16(), -2);
    EXPECT_EQ(r.Real(), 1.0);
    EXPECT_EQ(r.Text(), "\xE9t\xE9");
    EXPECT_EQ(r.Text(), "");
    EXPECT_TRUE(r.Ok());
    EXPECT_TRUE(r.AtEnd());
}

TEST(ObjectStream, NonFiniteRealsKeepTheirBits) {
    core::StreamWriter w;
    w.PutReal(std::numeric_limits<double>::quiet_NaN());
    w.PutReal(-0.0);
    core::StreamReader r(w.Bytes());
    // NaN is unequal to itself and -0.0 equals 0.0, so a plain comparison would not do here.
    EXPECT_TRUE(std::isnan(r.Real()));
    EXPECT_TRUE(std::signbit(r.Real()));
}

TEST(ObjectStream, ErrorIsStickyAndReadsYieldZero) {
    const std::vector<std::uint8_t> bytes = {0x05, 0x00, 'a', 'b', 0x07, 0x00};
    core::StreamReader r(bytes);
    EXPECT_EQ(r.Text(), "");  // length 5, only 4 bytes remain
    EXPECT_FALSE(r.Ok());
    EXPECT_NE(r.Error().find("end of file"), std::string::npos);
    // Reading on after the length would give the bytes of "ab", not 0.
    EXPECT_EQ(r.Int16(), 0);
    EXPECT_EQ(r.Byte(), 0);
    EXPECT_EQ(r.Real(), 0.0);
}

TEST(ObjectStream, TypeIdSlotsAdmitOnlyTheirIds) {
    const std::vector<std::uint8_t> bytes = {0xEA, 0x03, 0x00, 0x00, 0x01, 0x00};
    core::StreamReader r(bytes);
    // EA 03 is 0x03EA, or 1002.
    EXPECT_EQ(r.TypeId({1002, 1004}, false), 1002);
    EXPECT_EQ(r.TypeId({1002}, true), 0);  // absent object
    EXPECT_EQ(r.TypeId({1002}, true), 0);  // id 1 is not admitted
    EXPECT_FALSE(r.Ok());

    // Just the two zero bytes: ExpectTypeId does not accept an absent object.
    core::StreamReader absent(std::span(bytes.data() + 2, 2));
    EXPECT_FALSE(absent.ExpectTypeId(998));
}

TEST(ObjectStream, NegativeTextLengthFails) {
    // 0x8000 is -32768 as a signed 16-bit length.
    const std::vector<std::uint8_t> bytes = {0x00, 0x80};
    core::StreamReader r(bytes);
    r.Text();
    EXPECT_FALSE(r.Ok());
}

}  // namespace
