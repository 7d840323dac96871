/*
 * Writes and reads the little-endian primitives that records are built from. The writer appends to
 * a growing byte vector; the reader moves one position through a span and checks the remaining
 * length before it takes anything. The first failure is kept with its position and turns later
 * reads into zeros or empties, so a caller can read several values and test Ok() once.
 */
#include "object_stream.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace core {

void StreamWriter::PutByte(std::uint8_t value) {
    bytes_.push_back(value);
}

void StreamWriter::PutUInt16(std::uint16_t value) {
    bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
}

void StreamWriter::PutInt16(std::int16_t value) {
    PutUInt16(static_cast<std::uint16_t>(value));
}

void StreamWriter::PutReal(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) {
        bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
}

void StreamWriter::PutText(std::string_view text) {
    // Text() reads the length back as a signed 16-bit value, so a length above 32767 would come
    // back negative and be refused.
    const std::size_t n = text.size() > 32767 ? 32767 : text.size();
    PutUInt16(static_cast<std::uint16_t>(n));
    bytes_.insert(bytes_.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n));
}

void StreamWriter::PutCollectionHeader(int count, std::int16_t limit, std::int16_t delta) {
    PutInt16(static_cast<std::int16_t>(count));
    // Collection() refuses a Limit below Count. A limit that could not grow further, say 32765
    // with a Delta of 5, is therefore raised to the count once more items are held.
    PutInt16(limit < count ? static_cast<std::int16_t>(count) : limit);
    PutInt16(delta);
}

void StreamReader::Fail(std::string reason) {
    if (error_.empty()) {
        error_ = std::move(reason) + " at byte " + std::to_string(pos_);
    }
}

bool StreamReader::Short(std::size_t n, const char* what) {
    if (Ok() && n > Remaining())
        Fail(std::string("unexpected end of file reading ") + what);
    return false;
}

double StreamReader::FiniteReal() {
    const std::size_t at = pos_;
    const double v = Real();
    if (Ok() && !std::isfinite(v)) {
        // Fail reports the current position, so stepping back makes the message point at the
        // number's first byte, not past its end.
        pos_ = at;
        Fail("a number that is not finite");
        return 0.0;
    }
    return v;
}

std::string StreamReader::Text() {
    const std::int16_t n = Int16();
    if (!Ok())
        return {};
    if (n < 0) {
        Fail("negative text length");
        return {};
    }
    if (!Take(static_cast<std::size_t>(n), "a text"))
        return {};
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), static_cast<std::size_t>(n));
    pos_ += static_cast<std::size_t>(n);
    return s;
}

std::vector<std::uint8_t> StreamReader::Raw(std::size_t n) {
    if (!Take(n, "a block"))
        return {};
    std::vector<std::uint8_t> out(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                  bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
    pos_ += n;
    return out;
}

bool StreamReader::ExpectTypeId(std::uint16_t expected) {
    const std::size_t at = pos_;
    const std::uint16_t id = UInt16();
    if (!Ok())
        return false;
    if (id != expected) {
        pos_ = at;
        Fail("type id " + std::to_string(id) + " where " + std::to_string(expected) +
             " was expected");
        return false;
    }
    return true;
}

std::uint16_t StreamReader::TypeId(std::initializer_list<std::uint16_t> admitted,
                                   bool absentAllowed) {
    const std::size_t at = pos_;
    const std::uint16_t id = UInt16();
    if (!Ok())
        return 0;
    if (id == 0 && absentAllowed)
        return 0;
    // An id of 0 reaches this loop only when absence is not allowed, and then fails unless it is
    // listed.
    for (const std::uint16_t a : admitted) {
        if (a == id)
            return id;
    }
    pos_ = at;
    Fail("unexpected type id " + std::to_string(id));
    return 0;
}

std::optional<CollectionHeader> StreamReader::Collection(std::size_t minItemBytes) {
    CollectionHeader h;
    // The three reads need no check between them: after a failure the rest yield 0, and one Ok()
    // test covers them.
    h.count = Int16();
    h.limit = Int16();
    h.delta = Int16();
    if (!Ok())
        return std::nullopt;
    if (h.count < 0) {
        Fail("negative collection count");
    } else if (h.limit < h.count) {
        Fail("collection count above its limit");
    } else if (h.delta <= 0) {
        Fail("collection growth step not positive");
    } else if (minItemBytes > 0 && static_cast<std::size_t>(h.count) > Remaining() / minItemBytes) {
        // Dividing what remains avoids overflow in a product. With 100 bytes left and items of at
        // least 12 bytes, 100 / 12 is 8, so a count of 9 is refused before any item is read.
        Fail("collection count past the end of the file");
    }
    if (!Ok())
        return std::nullopt;
    return h;
}

}  // namespace core
