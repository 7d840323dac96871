// Object-stream primitives shared by every binary file of both programs.
//
// All integers are little-endian. Forms:
//   8-bit value      1 byte
//   16-bit signed    2 bytes
//   real             8 bytes, IEEE 754 double
//   text             16-bit length n, then n bytes (no terminator); length 0 = absent
//   object           16-bit type id, then the record of that type; id 0 = absent
//   collection       Count, Limit, Delta (16-bit each), then Count objects
//                    (a sorted collection adds one Duplicates byte after the items)
//
// The reader is bounded by its buffer and has a sticky error: after the first failure
// every read yields zero or empty and Ok() stays false. Texts are bytes: no encoding
// conversion, so files round-trip byte for byte.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Type ids shared by both programs.
inline constexpr std::uint16_t kNamedObjectTypeId = 999;
inline constexpr std::uint16_t kNameCollectionTypeId = 998;

class StreamWriter {
  public:
    void PutByte(std::uint8_t value);
    void PutInt16(std::int16_t value);
    void PutUInt16(std::uint16_t value);
    void PutReal(double value);
    // A text longer than 32767 bytes cannot be represented; it is cut to that length.
    void PutText(std::string_view text);
    void PutTypeId(std::uint16_t id) { PutUInt16(id); }
    // Collection header: Count, Limit, Delta.
    void PutCollectionHeader(int count, std::int16_t limit, std::int16_t delta);

    [[nodiscard]] const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    [[nodiscard]] std::size_t Size() const { return bytes_.size(); }

  private:
    std::vector<std::uint8_t> bytes_;
};

// Count, Limit and Delta of a stored collection, validated.
struct CollectionHeader {
    int count = 0;
    std::int16_t limit = 0;
    std::int16_t delta = 0;
};

class StreamReader {
  public:
    explicit StreamReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // The reads of single values are inline: a file of thousands of records is mostly
    // these, and the checks of a read that succeeds are two comparisons.
    std::uint8_t Byte() {
        if (!Take(1, "a byte"))
            return 0;
        return bytes_[pos_++];
    }
    std::int16_t Int16() { return static_cast<std::int16_t>(UInt16()); }
    std::uint16_t UInt16() {
        if (!Take(2, "a 16-bit value"))
            return 0;
        const auto v = static_cast<std::uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
        pos_ += 2;
        return v;
    }
    double Real() {
        if (!Take(8, "a real"))
            return 0.0;
        std::uint64_t bits = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&bits, bytes_.data() + pos_, sizeof bits);
        } else {
            for (int i = 7; i >= 0; --i)
                bits = (bits << 8) | bytes_[pos_ + static_cast<std::size_t>(i)];
        }
        pos_ += 8;
        return std::bit_cast<double>(bits);
    }
    // A real that must be finite (a NaN or infinity fails the read and yields 0).
    double FiniteReal();
    std::string Text();
    // Reads n raw bytes (n checked against what remains).
    std::vector<std::uint8_t> Raw(std::size_t n);

    // Reads a type id that must be `expected`; anything else fails the read.
    bool ExpectTypeId(std::uint16_t expected);
    // Reads a type id that must be one of `admitted`, or 0 when `absentAllowed`.
    // Returns the id (0 for an absent object, and 0 after a failure).
    std::uint16_t TypeId(std::initializer_list<std::uint16_t> admitted, bool absentAllowed);

    // Reads and validates a collection header: Count >= 0, Count <= Limit, Delta > 0,
    // and Count items of at least `minItemBytes` each must fit in what remains.
    // Nothing is ever allocated from Limit.
    std::optional<CollectionHeader> Collection(std::size_t minItemBytes);

    // Marks the stream damaged (the first reason is kept).
    void Fail(std::string reason);

    [[nodiscard]] bool Ok() const { return error_.empty(); }
    [[nodiscard]] const std::string& Error() const { return error_; }
    [[nodiscard]] std::size_t Position() const { return pos_; }
    [[nodiscard]] std::size_t Remaining() const { return bytes_.size() - pos_; }
    [[nodiscard]] bool AtEnd() const { return pos_ == bytes_.size(); }

  private:
    bool Take(std::size_t n, const char* what) {
        if (n <= Remaining() && Ok()) [[likely]]
            return true;
        return Short(n, what);
    }
    // A read that Take refuses: false, with the reason unless the stream failed before.
    bool Short(std::size_t n, const char* what);

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    std::string error_;
};

}  // namespace core
